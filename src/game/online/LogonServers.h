#pragma once

#include "engine/scene/Component.h"

namespace zt {

/// Offers the login form once the backend has said that it is available, or signs a stored account in.
class LogonServers : public Component {
public:
    /// One of the three panels is shown at a time. The first has one text.
    Ref<Object> connection, failure, logonScreen;

    static void Describe(Fields& fields);
    void Start() override { Check(); }

    /// Stops the check that is under way.
    void Check();
    void ShowForm() { Show(*logonScreen); }
    void ConnectAccount(const std::string& user, const std::string& sessionId);

private:
    Routine AskStatus();
    void Show(const Object& panel);
    void ShowStatus(std::string status);
};

}  // namespace zt
