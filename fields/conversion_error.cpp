#include "dataentry/fields/conversion_error.h"

#include <string>

#include "dataentry/console/error_line.h"

namespace ui {

void ReportConversionError(std::size_t position, const FieldEntry& entry) {
  ShowError("** CONVERSION ERROR " + std::to_string(position));
  entry.Draw();  // the error line may have covered the field
}

}  // namespace ui
