#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace banking {

class LinhaRetorno;
class TFxBoleto;
class TFxTitulo;

// The steps in which several banks read a CNAB 400 return detail alike: the species code, the
// title's characteristic, the reasons of a refused command and the amounts.

// The titles of a return afresh: the boleto's list emptied, then each detail "1" between the
// header and the trailer (`linhaDe` gives the line of an index as the layout reads it) a new
// title read by `ler`.
void LerTitulosRetorno400(TFxBoleto& boleto, const QStringList& retorno,
                          const std::function<LinhaRetorno(int)>& linhaDe,
                          const std::function<void(LinhaRetorno&, TFxTitulo&)>& ler);

// A return's header must name the bank `numero` at 77-79; else the file is refused as not one of
// the bank (`nome`).
void ConferirBancoRetorno400(const TFxBoleto& boleto, const LinhaRetorno& header, int numero,
                             const QString& nome);

// The species of code `codigo` (positions 174-175): DM, NP, CH, LC, RC, AS, DS, CC and, for 99,
// `sigla99`; empty for any other code.
QString EspecieLida400(int codigo, const char* sigla99);

// The characteristic at 108 (1 simple, 2 bound, 3 pledged, 4 discounted; another digit leaves
// the title's); a character that is not a digit is refused.
void LerCaracteristicaTitulo400(const LinhaRetorno& linha, TFxTitulo& titulo);

// The due date at 147-152 when it is written (above zero), or always on a strict line where
// `seEstrita`; a date of zeros leaves the title's.
void LerVencimentoRetorno400(const LinhaRetorno& linha, TFxTitulo& titulo, bool seEstrita);

// The reasons of two characters at `posicoes`, "00" skipped, each with its text from
// `descricao`.
void LerMotivosRejeicao400(const LinhaRetorno& linha, TFxTitulo& titulo,
                           std::initializer_list<int> posicoes,
                           const std::function<QString(const QString&)>& descricao);

// The title's amount (153-165), then the collection expense (176), IOF (215, where `comIOF`),
// rebate (228), discount (241), amount received (254) and interest (267), 13 digits each.
void LerValoresRetorno400(const LinhaRetorno& linha, TFxTitulo& titulo, bool comIOF);

}  // namespace banking
