// Builds trees of nodes and widgets from layout files.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a layout: `root = add<Layout>({}, "home_layer.csb")`, then `root->child<Button>(CloseTag)`.
class Layout : public Node {
public:
    /// Adds the sheets that the file names. The file is read once for each launch. Throws DataError.
    explicit Layout(std::string_view file);

protected:
    std::string_view getSource() const override { return file_; }

private:
    std::string file_;
};

/// Gives the text of a key in a dictionary file, such as "json/ui_text.xml", in the player's language.
using Translator = std::function<std::string(const std::string& dictionary, const std::string& key)>;

/// Resolves each `textKey` for the rest of the launch. Without a translator the key itself is shown.
void setTranslator(Translator translator);

} // namespace engine
