#pragma once

#include "engine/scene/Component.h"
#include "game/saves/PlayerData.h"

namespace zt {

class SceneLoader;
class Text;
class TextField;

/// The save menu, which is added on top of a school or of the mode select.
class SaveSystemScript : public Component {
public:
    static inline Ref<GameControllerScript> gameController;

    Ref<Object> saveObject;  ///< the template of an entry: a button with a title and a date
    Ref<Object> list;
    Ref<Text> text;  ///< shown in place of an empty list
    Ref<Object> saveDetailsObject;
    Ref<Text> saveDetails;  ///< starts as the template of the details
    Ref<Text> loadText;
    Ref<Object> saveAsButton;
    Ref<Object> saveButton;
    Ref<SceneLoader> loader;

    static void Describe(Fields& fields);
    void Start() override;
    void Update() override;

    void RefreshSaves();
    void OpenSave(const std::string& fileName);
    void LoadFile();
    void SaveFile(Ref<TextField> titleField);
    void OverwriteSave();
    void DeleteFile();
    void Close();

private:
    void AddSave(const std::string& title, const std::string& fileName, double writtenAt);
    void Write(const std::string& fileName, const std::string& title);

    bool IsSchoolScene = false;
    std::string templateDescription;
    std::string saveTitle;
    std::string saveFileName;
    /// The chosen save, of which only the mode and the extra parameters are used.
    SchoolSaves::PlayerData pending;
};

}  // namespace zt
