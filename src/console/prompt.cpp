// Storage of the prompt template.
#include "console/prompt.h"

std::string& quarnPromptTemplate() {
  static std::string prompt_template = kDefaultPrompt;
  return prompt_template;
}
