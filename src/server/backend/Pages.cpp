/*
 * Serves the site's small web pages, all poured into one HTML layout. The fixed pages come from a
 * table, while the two account pages look up the session named in the query and let a small
 * function describe the account found. A caller without a valid session gets the same layout with
 * a request to log in.
 */
#include <sodium.h>

#include "engine/base/Strings.h"
#include "engine/base/Version.h"
#include "server/backend/Site.h"

namespace zt::server {
namespace {

struct Page {
    const char* path;
    const char* title;
    const char* text;
};

constexpr std::array<Page, 6> kPages = {{
    {"/", "Quorvel Zentrope", "This server keeps the game's accounts and hosts its multiplayer rooms."},
    {"/site/zentrope-download", "Download",
     "Get the version named below from where you got the game, and start it with <code>./play</code>."},
    {"/site/help", "Help with connecting",
     "Account details go only to a server on your own machine, or over HTTPS. If the server uses a certificate of its "
     "own making, get that file from its operator and name it in <code>SSL_CERT_FILE</code>."},
    {"/site/report-bug", "Report a bug",
     "Press F8 in the game to open its log, and send what it says, with what you were doing, to this server's "
     "operator."},
    {"/site/secretdoor", "The secret door", "You found it. There is nothing behind it but homework. Back to class!"},
    {"/zentrope-community/register", "Get an account",
     "Register on the game's login screen with a name and a game token of your choice, or ask this server's operator "
     "for an account with a password."},
}};

/// `content` is markup. The only outside text that reaches it is an account's name, which holds no special character.
void ReplyPage(Exchange& exchange, std::string_view title, std::string_view content, HttpStatus status = kOk) {
    // The numbered braces let one title argument fill two places, the browser's tab and the
    // heading.
    constexpr const char* kLayout = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title>
<body style="font-family: sans-serif; max-width: 36em; margin: 3em auto; background: #f7f1de; color: #24202b">
<h1>{0}</h1><p>{1}</p><hr><small>Quorvel Zentrope {2}</small>
)";
    exchange.Reply(format(kLayout, title, content, kGameVersion.ToString()), "text/html; charset=utf-8", status);
}

/// Empty for what is not Base64.
std::string DecodeBase64(const std::string& text) {
    // Decoding never gives more bytes than the text has characters, so this room is enough: the 4
    // characters "QUJD" become the 3 bytes "ABC".
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    const int result = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                         text.size(), nullptr, &size, nullptr, sodium_base64_VARIANT_ORIGINAL);
    // With no end pointer passed, the decoder also fails when it stops before the end of the text,
    // so valid Base64 followed by stray characters gives an empty result too. On success this cuts
    // off the unused room.
    bytes.resize(result == 0 ? size : 0);
    return bytes;
}

// The handler copies the title and function pointers but refers to the site, so the title's text
// must live as long as the route, as a literal does. Because `describe` is a plain function
// pointer, the lambdas given for it can capture nothing.
void AddAccountPage(Site& site, const char* path, const char* title, std::string (*describe)(const Account&)) {
    site.Serve(Site::Method::Get, path, [=, &site](Exchange& exchange) {
        const auto account = site.accounts.FindBySession(DecodeBase64(exchange.Query("sl")));
        if (!account)
            return ReplyPage(exchange, title, "Login in the game, and open this page from there.", kUnauthorized);
        ReplyPage(exchange, title, describe(*account));
    });
}

}  // namespace

void AddPages(Site& site) {
    // Each path is used as a regular expression that must match the whole request path. So "/"
    // answers for the root alone, and a path with special characters would need escaping.
    for (const Page& page : kPages) {
        site.Serve(Site::Method::Get, page.path,
                   [page](Exchange& exchange) { ReplyPage(exchange, page.title, page.text); });
    }
    AddAccountPage(site, "/zentrope-community/manage/profile", "Your profile", [](const Account& account) {
        return format(R"(<img alt="" src="/pictures/portrait-{}.png"><br><b>{}</b> has {} coins.)", account.id,
                      account.name, account.coins);
    });
    AddAccountPage(site, "/zentrope-community/linked-accounts", "Linked accounts", [](const Account& account) {
        // Every other kind of account reads as "not linked".
        const bool linked = account.kind == AccountKind::GameService;
        return format("<b>{}</b> is {}linked to a game-service account.", account.name, linked ? "" : "not ");
    });
}

}  // namespace zt::server
