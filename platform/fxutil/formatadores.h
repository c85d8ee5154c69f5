#pragma once

#include <QString>

namespace platform::fxutil {

// Fills the mask: each "*" takes the next character of the text, other mask characters are
// written as they are. The result ends where the text runs out; characters beyond the mask's
// places are dropped.
QString AplicarMascara(const QString& mascara, const QString& texto);

// The document formatter: keeps the digits and upper-case letters and punctuates them by their
// number: 11 "***.***.***-**" (CPF), 14 "**.***.***/****-**" (CNPJ), 15 "***.***.***/****-**",
// any other "**************".
QString FormatarDocumento(const QString& documento);
// CPF or CNPJ mask when the value has 11 or 14 characters; otherwise the text unchanged.
QString FormatarCPF(const QString& cpf);
QString FormatarCNPJ(const QString& cnpj);
QString FormatarCPFouCNPJ(const QString& documento);
// Postal-code display "99.999-999" of the 8 digits ("99999-999" without the point); other
// lengths give the text unchanged.
QString FormatarCEP(const QString& cep, bool comPonto = true);
// Telephone display of the digits (leading zeros dropped) by their number: 8 "****-****",
// 9 "*****-****", 10 "(**) ****-****", 11 "(**) *****-****", 12 "+** (**) ****-****",
// 13 "+** (**) *****-****"; any other count the digits as they are.
QString FormatarFone(const QString& fone);

}  // namespace platform::fxutil
