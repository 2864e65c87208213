/*
 * Builds a module slot from a module name, an XML element or another slot. The slot owns its
 * parameter models, and each carries its index in a component property, written on reading and
 * copying and read back by paramID.
 */
#include "model/PresetEffect.h"

#include "model/DataFileAttributes.h"
#include "model/ParamId.h"

#include <limits>

int PresetParamModel::paramID() const
{
    if (const auto* id = getProperties().getVarPointer (IDENT_PARAM_ID))
        return (int)*id;
    return -1;
}

//==============================================================================
namespace
{
// The file counts editor kinds from 1.
int typeFromAttribute (int value)
{
    // The lowest int passes through unchanged because subtracting 1 from it would overflow.
    // Otherwise 3 in the file becomes 2.
    return value == std::numeric_limits<int>::min() ? value : value - 1;
}
} // namespace

PresetEffect::PresetEffect (const juce::String& module)
    : moduleName (module)
{
}

PresetEffect::PresetEffect (const juce::XmlElement& element)
    : effectName (dataFile::readText (element, "Name"))
    , type (typeFromAttribute (dataFile::readInt (element, "type")))
    , moduleName (dataFile::readText (element, "Module"))
    , switchOn (dataFile::readFlag (element, "switch"))
    , code (dataFile::readInt (element, "code"))
{
    for (const auto* child : dataFile::childElements (element))
    {
        auto* param = params.add (new PresetParamModel());
        param->name = dataFile::readText (*child, "Name");
        param->getProperties().set (IDENT_PARAM_ID, dataFile::readInt (*child, "ID"));
        param->value = dataFile::toFloat (dataFile::readDecimal (*child, "value"));
    }
}

// Copies member by member because a juce::Component cannot be copied; the new slot owns its own
// parameter models.
PresetEffect::PresetEffect (const PresetEffect* other)
{
    if (other == nullptr)
        return;

    effectName = other->effectName;
    type = other->type;
    moduleName = other->moduleName;
    switchOn = other->switchOn;
    code = other->code;
    params.ensureStorageAllocated (other->params.size());
    for (const auto* source : other->params)
    {
        auto* param = params.add (new PresetParamModel());
        param->name = source->name;
        param->value = source->value;
        // A source without the property gives -1, which is stored here, so paramID answers the
        // same for both.
        param->getProperties().set (IDENT_PARAM_ID, source->paramID());
    }
}
