#pragma once

#include <QString>
#include <QVector>

namespace tax {

// One row of the CST/CSOSN correspondence: the supplier's CST or CSOSN and the entry CST and
// CSOSN the company uses for it (either may be empty).
struct TCorrespondenciaCST {
    QString Original;
    QString CST;
    QString CSOSN;
};

namespace mensagens_correspondencia {
inline const QString kCSTInvalido = QString::fromUtf8("CST de Pis/Cofins inválido!");
inline const QString kCSTDigitadoInvalido = QString::fromUtf8("CST Pis/Cofins digitado inválido!");
inline const QString kConfiraAntesDeRepetir =
    QString::fromUtf8("Confira as correspondências antes de repetir a gravação.");
inline const QString kNaoConfirmou = QString::fromUtf8(
    "Não foi possível confirmar a gravação. Reabra a tela e confira as correspondências antes "
    "de reenviar.");
inline const QString kDesejaGravar =
    QString::fromUtf8("Deseja gravar a tabela conforme a configuração atual?");
}  // namespace mensagens_correspondencia

// 01 to 09, 49 to 56, 60 to 67, 70 to 75, 98 and 99.
bool CstPisCofinsValido(int CST);
// The final CST as typed: empty stays empty; otherwise an integer written with two digits
// (1 becomes "01"). False, with the message, when it is not a valid CST.
bool NormalizarCSTFinal(QString& CSTFinal, QString& Mensagem);
// Both CFOPs filled and greater than 0; else the framework's required-fields text.
QString ValidarCorrespondenciaCFOP(int CFOPFornecedor, int CFOPEntrada);

}  // namespace tax
