/*
 * Turns paths and fields into requests to the configured server, and its answers into values that
 * can be read without checks. Answer parses once, when it is built, and its getters give a
 * fallback for whatever is absent.
 */
#include "game/online/Backend.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "wire/Names.h"

namespace zt::Backend {
namespace {

using nlohmann::json;

constexpr int kQuotedCharacters = 30;

}  // namespace

std::string Address(std::string_view path, const Query& query) {
    std::string address = Application::StartOptions().server + std::string(path);
    char separator = '?';
    for (const auto& [name, value] : query) {
        // The exchange yields '?' once and '&' from then on, so a=1 and b=2 give "?a=1&b=2". Names
        // are not escaped, only values.
        address += format("{}{}={}", std::exchange(separator, '&'), name, WebRequest::Escape(value));
    }
    return address;
}

std::string PageAddress(std::string_view path) {
    const std::string& base = Application::StartOptions().server;
    // Cuts the address at the last kFunctionsPath. If there is none, rfind gives npos and the
    // whole address is kept.
    return base.substr(0, base.rfind(wire::kFunctionsPath)).append(path);
}

WebRequest Get(std::string_view path, const Query& query) {
    return WebRequest::Get(Address(path, query));
}

WebRequest Post(std::string_view path, const json& body, const Query& query) {
    WebRequest request =
        WebRequest::Post(Address(path, query), body.dump(-1, ' ', false, json::error_handler_t::replace));
    request.SetHeader("Content-Type", "application/json");
    request.SetHeader("Accept", "application/json");
    return request;
}

std::string FailureText(const WebRequest& request) {
    if (request.GetResult() == WebRequest::Result::DataProcessingError) {
        return format("Receiving data from {} encountered an error | {}", request.Address(), request.ErrorText());
    }
    return format("Unable to connect to {} | {}", request.Address(), request.ErrorText());
}

Answer::Answer(const WebRequest& request) : tree(std::make_shared<json>(json::parse(request.Text(), nullptr, false))) {
    // Valid JSON such as [1] is refused too. The tree then becomes null, on which contains is
    // false, so the getters fall back.
    if (tree->is_object()) return;
    *tree = nullptr;
    failure = "Non-type JSON response received: " + Left(request.Text(), kQuotedCharacters);
}

bool Answer::Flag(const char* field) const {
    // Only the JSON value true counts; 1 and "true" do not.
    return tree->contains(field) && tree->at(field) == true;
}

int Answer::Number(const char* field, int fallback) const {
    return tree->contains(field) && tree->at(field).is_number_integer() ? tree->at(field).get<int>() : fallback;
}

std::string Answer::Text(const char* field, std::string_view fallback) const {
    const bool isText = tree->contains(field) && tree->at(field).is_string();
    return isText ? tree->at(field).get<std::string>() : std::string(fallback);
}

}  // namespace zt::Backend
