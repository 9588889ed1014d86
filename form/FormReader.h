#pragma once

#include <QString>
#include <string_view>

#include "form/TForm.h"

// Builds a form from its description, one statement a line:
//
//   object Form1: TForm1              the form itself; the class must be the form's own
//     Caption = 'Faktoriál'           text in single quotes, '' for a quote, UTF-8
//     Font.Height = -11               whole numbers; a dotted name is a nested property
//     object Button1: TButton         a control on the form; the form's property of the
//       ReadOnly = False                same name, if any, is set to it
//       OnClick = Button1Click        a slot of the form, bound by name; True and False
//     end                               are the two truth values
//   end
//
// Properties are the Q_PROPERTYs of the class, dots left out (Font.Height is FontHeight).
// Every pointer-to-control property of the form must be filled by the description.
// Throws EFormDescriptionError naming the origin, the line and the offending name.
void ReadForm(TForm& form, std::string_view description, std::string_view origin);

// The same from a description stored in the program's resources, such as ":/TFORM1".
void ReadFormResource(TForm& form, const QString& resource);
