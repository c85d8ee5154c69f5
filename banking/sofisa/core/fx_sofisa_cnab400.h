#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "platform/base/date_time.h"

namespace banking {

class TFxBoleto;
class LinhaRetorno;
class TFxTitulo;

// What Banco Sofisa's three forms (its own numbering, Santander's and Itaú's) share: the
// CNAB 400 header, detail and message records of the bank and the bank's rejection reasons.

// The reason groups of the bank's return: write-off refused, instruction refused and entry
// refused.
enum class GrupoMotivoSofisa { Baixa, Instrucao, Entrada };

// The bank's text of a reason code (two characters, compared exactly) in its group, without
// the code; empty when the group has no text for it.
QString TextoMotivoSofisa(GrupoMotivoSofisa grupo, const QString& codigo);

// The group of a reason of a command of kind `tipo`: the write-off and instruction refusals, and
// the entry refusal for the kinds in `entradas`; none for another kind.
std::optional<GrupoMotivoSofisa> GrupoMotivoDoTipo(
    TFxTipoOcorrencia tipo, std::initializer_list<TFxTipoOcorrencia> entradas);

// The fields in which the forms' details differ; the rest of the detail is the bank's.
struct DetalheSofisa400 {
    QString nossoNumero;                         // positions 63-89, 27 characters
    QString codigoCarteira;                      // 108, one character
    QString bancoCobrador;                       // 140-142
    QString agenciaCobradora;                    // 143-147, 5 digits
    QString especie;                             // 148-149, 2 characters
    QString instrucao1;                          // 157-158
    QString instrucao2;                          // 159-160
    platform::base::TDateTime dataDesconto = 0;  // 174-179; 0: zeros
    bool nomePagador40 = false;  // the payer's name fills 235-274 (else 235-264 and blanks)
    QString sacador;             // 352-381
    QString numeroDocumento;     // 111-120
    bool chaveSempre = false;    // 401-444 always written (zeros without an NF-e)
    bool somenteDocumentoValido = false;  // a payer's invalid CPF/CNPJ goes as zeros
};

// The header of a remittance ("01REMESSA01", the beneficiary's transmission code and name,
// "637", "BANCO SOFISA SA", the day).
QString HeaderSofisa400(TFxBoleto& boleto);

// The detail "1" of a title with the form's fields and the sequence number `sequencia`.
// A fixed fine goes as code "1" with its amount in cents, a percentage as "2" with four
// decimals; fine and protest days that do not fit their two positions are refused, never cut;
// the payer's CEP is its 8 digits; an NF-e key must have its 44 digits.
QString DetalheSofisa400Registro(TFxBoleto& boleto, const TFxTitulo& titulo,
                                 const DetalheSofisa400& campos, int sequencia);

// The message record "2" of a title (its first five message lines), numbered `sequencia`;
// empty when the title has no message.
QString MensagemSofisa400(TFxBoleto& boleto, const TFxTitulo& titulo, int sequencia);

// The kind of a title read from a return's species code (positions 174-175): the bank's
// codes as DM, NP, CH, LC, RC, AS, DS, CC and OU; any other code keeps `atual`.
QString EspecieLidaSofisa400(int codigo, const QString& atual);

// The fields of a return detail that the bank's own and Santander forms read alike: wallet,
// dates, document number, the reasons of occurrence `codigo` (described by `descricao`), due
// date, species and amounts.
void LerDetalheRetornoSofisa400(const LinhaRetorno& linha, TFxTitulo& t, int codigo,
                                const std::function<QString(const QString&)>& descricao);

// The days from the due date to `data` when it falls after it; else 0.
int DiasAposVencimento(const TFxTitulo& titulo, platform::base::TDateTime data);

// The detail "1" of a Sofisa remittance is 400 characters, 444 when it carries an NF-e key.
int TamanhoRegistroSofisa400(QStringView registro);

}  // namespace banking
