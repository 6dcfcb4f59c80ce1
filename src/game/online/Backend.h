#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/net/WebRequest.h"

/// How the game talks to its backend:
///
///     WebRequest request = Backend::Get("profilePicture", {{"username", name}});
///     co_await request.Send();
///     if (!request.WasAnswered()) co_return Report(Backend::FailureText(request));
///     const Backend::Answer answer(request);
///     if (!answer.Flag("success")) Report(answer.Error());
namespace zt::Backend {

using Query = std::vector<std::pair<std::string, std::string>>;

/// The values are percent-encoded.
std::string Address(std::string_view path, const Query& query = {});
/// A page of the site that the backend belongs to, such as "site/zentrope-download?rtm=update".
std::string PageAddress(std::string_view path);

WebRequest Get(std::string_view path, const Query& query = {});
WebRequest Post(std::string_view path, const nlohmann::json& body, const Query& query = {});

/// For a request that was not answered.
std::string FailureText(const WebRequest& request);

/// An answer read as a JSON object. A field that is absent or of another type reads as the fallback.
class Answer {
public:
    explicit Answer(const WebRequest& request);

    bool IsReadable() const { return failure.empty(); }
    /// Why it is not.
    const std::string& Failure() const { return failure; }
    /// The field "error", or why the answer cannot be read.
    std::string Error(std::string_view fallback = "") const { return IsReadable() ? Text("error", fallback) : failure; }

    bool Flag(const char* field) const;
    int Number(const char* field, int fallback = 0) const;
    std::string Text(const char* field, std::string_view fallback = "") const;
    /// Null when it cannot be read.
    const nlohmann::json& Tree() const { return *tree; }

private:
    std::shared_ptr<nlohmann::json> tree;
    std::string failure;
};

}  // namespace zt::Backend
