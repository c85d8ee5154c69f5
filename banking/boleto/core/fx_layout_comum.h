#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/boleto/core/fx_tipos.h"
#include "banking/cnab/core/febraban240.h"
#include "banking/cnab/core/registro_cnab.h"
#include "platform/base/date_time.h"

namespace banking {

class LinhaRetorno;
class TFxBancoClass;
class TFxTitulo;
class TFxCedente;

// Small pieces several bank layouts share.

// A code of a return line that must be a number: blanks read as zero, anything else stops the
// reading naming the line and positions.
int CodigoEstrito(const LinhaRetorno& linha, int pos, int len, const char* campo);

// A code of a return line that must be filled with a number: blanks or anything else stop the
// reading naming the line and positions.
int CodigoObrigatorio(const LinhaRetorno& linha, int pos, int len, const char* campo);

// Whether every character of `texto` is a digit 0-9 (true for an empty text).
bool SoDigitos(const QString& texto);

// The digits of a number without the zeros in front ("0" when it has none).
QString DigitosOuZero(const QString& valor);

// The line `indice` of a return as the layout reads it (a line past the end reads as blanks).
LinhaRetorno LinhaDoRetorno(const TFxBancoClass& banco, const QStringList& retorno, int indice);

// The header line of a return, refused unless `pos`..`pos + 2` hold `numero` ("<file> não é um
// arquivo de retorno do <bank>").
LinhaRetorno CabecalhoRetorno(const TFxBancoClass& banco, const QStringList& retorno, int pos,
                              int numero);

// The beneficiary's agency (its digit "0"), account and the account's digit as a return gives
// them.
void GuardarContaCedente(TFxCedente& cedente, const QString& agencia, const QString& conta,
                         const QString& contaDigito);

// Each detail "1" of a CNAB 400 return (header and trailer left out) read by `ler` into a new
// title of the component's list, which is emptied first.
void LerDetalhes400(TFxBancoClass& banco, const QStringList& retorno,
                    const std::function<void(LinhaRetorno&, TFxTitulo&)>& ler);

// The title's own number (38), document number (117) and occurrence (109; 0 when not a
// number), and the line made strict for a settlement or, with `estritaPorValor`, for an
// amount received at 254. Returns the occurrence's code.
int LerOcorrenciaDetalhe400(TFxBancoClass& banco, LinhaRetorno& linha, TFxTitulo& titulo,
                            bool estritaPorValor);

// Each line of a CNAB 240 return between its header and trailer with its segment letter (14),
// read by `ler`; the component's list of titles is emptied first.
void LerSegmentos240(TFxBancoClass& banco, const QStringList& retorno,
                     const std::function<void(LinhaRetorno&, const QString& segmento)>& ler);

// Each detail record ("3") of a CNAB 240 return: a segment T opens a new title of the
// component's list, read by `lerT`; each other segment is read into the last title opened by
// `lerOutro` (one before any T completes none). The list is emptied first.
void LerTitulosSegmentos240(TFxBancoClass& banco, const QStringList& retorno,
                            const std::function<void(LinhaRetorno&, TFxTitulo&)>& lerT,
                            const std::function<void(LinhaRetorno&, TFxTitulo&)>& lerOutro);

// A new title of the component's list for a segment T of occurrence `codigo`; the line made
// strict for a settlement.
TFxTitulo* AbrirTituloSegmentoT240(TFxBancoClass& banco, LinhaRetorno& linha, int codigo);

// Segment U's interest (18), discount (33), rebate (48) and IOF (63).
void LerEncargosSegmentoU240(const LinhaRetorno& linha, TFxTitulo& titulo);

// The document value (156, 10 digits), IOF, rebate and discount of a CNAB 400 return detail.
void LerValoresDocumento400(const LinhaRetorno& linha, TFxTitulo& titulo);

// A record written from a table shared by several layouts and the fields one layout writes
// differently: each field of `proprios` takes the place of every shared field it overlaps.
QString MontarSobreBase(const RegistroCnab& registro, std::span<const CampoCnab> base,
                        std::initializer_list<CampoCnab> proprios);

// The fields most CNAB 400 remittance headers write alike: "01REMESSA01", "COBRANCA", the
// beneficiary's `nome` at 47, the recording date at 95, blanks from 101 and the sequence
// "000001".
std::vector<CampoCnab> CamposHeaderRemessa400(const QString& nome,
                                              platform::base::TDateTime gravacao);

// The fields most CNAB 400 details write alike: the record type "1" (with `cedente`, its kind
// of registration "01"/"02" and CNPJ/CPF at 2-17), document number, due date, issue date, the
// discount (`dataDesconto`), IOF and rebate, the payer's kind (`tipoPagador`), document, name,
// street and number, CEP, city and state, and the record's sequence `sequencial`.
std::vector<CampoCnab> CamposDetalheComum400(const TFxCedente* cedente, const TFxTitulo& titulo,
                                             platform::base::TDateTime dataDesconto,
                                             const QString& tipoPagador, int sequencial);

// The FEBRABAN movement code of a CNAB 240 remittance title: "02" write-off, "04"/"05" grant and
// cancel a rebate, "06" due date, "07"/"08" grant and cancel a discount, "09" protest, "10"
// cancel the protest instruction, "12" payer's name and address, "31" waive interest; any
// other kind registers the title ("01").
QString MovimentoRemessaFebraban240(TFxTipoOcorrencia tipo);

// The beneficiary as the FEBRABAN headers carry it: bank, kind of registration ("1" CPF, "2"
// CNPJ), CNPJ/CPF, convênio, agency and account digits, and name; the layout gives the check
// digits.
febraban240::Empresa EmpresaDoCedente(const TFxCedente& cedente, int banco);

// The document number, due date, value, species (the layout's code), acceptance and issue date
// of a segment P.
void PreencherTituloP(TFxBancoClass& banco, const TFxTitulo& titulo, febraban240::TituloP& dp);

// The payer's kind of registration as the layout writes it: "1" CPF or "2" CNPJ in CNAB 240;
// "01", "02" or "00" (neither) in CNAB 400.
QString TipoPagadorPorLayout(TFxLayoutRemessa layout, TFxPessoa tipo);

// The collection kind of wallets 11 and 17 at 107-111 of a CNAB 400 detail: "02VIN" bound,
// "04DSC" discounted, "08VDR" vendor; blanks otherwise.
QString CobrancaPorCaracteristica400(int carteira, TFxCaracTitulo caracteristica);

// The title's characteristic from the CNAB 240 segment T code (1 simple, 2 bound, 3 pledged,
// 4 discounted, 5 vendor); another code leaves it as it is.
void GuardarCaracteristica240(TFxTitulo& titulo, int codigo);

// The beneficiary's name, agency, account and their digits as a return's header gives them.
void GuardarBeneficiario(TFxCedente& cedente, const QString& nome, const QString& agencia,
                         const QString& agenciaDigito, const QString& conta,
                         const QString& contaDigito);

// The fine's code of a segment R: "0" none, "1" a fixed amount, "2" a percentage.
QString CodigoMultaSegmentoR(const TFxTitulo& titulo);
// The fine of a segment R: its code, its date (the title's, or the day after the due date) and
// the title's rate or amount; none without a fine.
void MultaSegmentoR(const TFxTitulo& titulo, febraban240::TituloR& dr);

// Positions 143-149 of a CNAB 400 detail by who issues the slip: the collecting agency "00501"
// and issue "01" when the beneficiary issues it or the bank does not reissue it, "00000" and
// "21" when the bank issues or reissues it; any other raises `erro`.
struct EmissaoRemessa400 {
    QString agenciaCobradora;
    QString emissao;
};
EmissaoRemessa400 EmissaoPorResponsavel400(TFxResponEmissao responsavel, const QString& erro);

// Sets the working maximum of the nosso número while a return is read and puts it back when
// the reading ends, failed or not.
class TamanhoDuranteLeitura {
public:
    TamanhoDuranteLeitura(TFxBancoClass& banco, int durante);
    ~TamanhoDuranteLeitura();
    TamanhoDuranteLeitura(const TamanhoDuranteLeitura&) = delete;
    TamanhoDuranteLeitura& operator=(const TamanhoDuranteLeitura&) = delete;

private:
    TFxBancoClass& banco_;
    int anterior_;
};

}  // namespace banking
