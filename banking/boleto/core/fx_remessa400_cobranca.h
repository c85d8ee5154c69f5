#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/registro_cnab.h"
#include "platform/base/date_time.h"

namespace banking {

class TFxCedente;
class TFxTitulo;
struct TFxSacado;
struct TFxSacadoAvalista;

// The CNAB 400 remittance records that several banks lay out on one frame: the header
// "01REMESSA01" of the "COBRANCA" service, the detail "1" of Industrial do Brasil, Original and
// ABC Brasil, and the record "20" of five lines of 69 characters. Each bank gives only the
// fields its own layout says differently.

// The header: "01REMESSA01", "COBRANCA", `codigo` (the beneficiary's code at 27-46 as the
// bank names it), the beneficiary's name, the bank's number and name, the day of `data`, blanks
// and "000001"; `diferencas` (in position order) in place of the fields they cover.
QString HeaderCobranca400(const RegistroCnab& registro, const CampoCnab& codigo,
                          const QString& beneficiario, int banco, const QString& nomeBanco,
                          platform::base::TDateTime data,
                          std::initializer_list<CampoCnab> diferencas = {});

// The remittance codes of the commands that the frame's banks write alike (write-off "02",
// rebate "04" and its cancellation "05", due date "06", protest "09", no protest "10"), then
// the bank's own `outros`; any other command is an entry, "01".
struct MovimentoRemessa400 {
    TFxTipoOcorrencia tipo;
    const char* codigo;
};
QString CodigoMovimentoRemessa400(TFxTipoOcorrencia tipo,
                                  std::initializer_list<MovimentoRemessa400> outros);

// The names the payer's fields give in errors, as each layout calls the payer.
struct NomesPagador400 {
    const char* documento;
    const char* nome;
    const char* endereco;
    const char* bairro;
    const char* cep;
    const char* cidade;
    const char* uf;
};
extern const NomesPagador400 kNomesPagador400;          // "... do pagador"
extern const NomesPagador400 kNomesPagadorPosicoes400;  // the same, the CEP with its positions
extern const NomesPagador400 kNomesSacado400;           // "... do sacado"

// The payer's fields 221-351 of a CNAB 400 detail as the Santander-style layouts write them: the
// CPF/CNPJ, the name (30 and 10 blanks), the address of street, number and complement, the
// district, the CEP's digits, the city and the state.
std::array<CampoCnab, 8> CamposPagador400(const TFxSacado& sacado, const NomesPagador400& nomes);

// The drawer's fields 124-214 of a record "5" (CPF/CNPJ, address, district, CEP, city and state,
// "... do avalista" in errors).
std::array<CampoCnab, 6> CamposAvalista400(const TFxSacadoAvalista& avalista);

// The fields 157-218 of a detail as Fibra and BOCOM BBM write them: the bank's instructions (4
// positions), the interest in cents, the discount date (none before 2000), the discount, IOF and
// rebate.
std::vector<CampoCnab> CamposValores400(const TFxTitulo& titulo, const QString& instrucoes);

// The fields of `a` and then those of `b`.
std::vector<CampoCnab> JuntarCampos(std::vector<CampoCnab> a, std::span<const CampoCnab> b);

// The NF-e key a detail carries at 401-444: the title's first key, which must have its 44
// digits; without one, 44 zeros where `zerosSemNota`, else nothing.
QString ChaveNFe400(const TFxTitulo& titulo, bool zerosSemNota);

// A bank's code of a title's species at 148-149.
struct EspecieRemessa400 {
    const char* sigla;
    const char* codigo;
};
// The species of Industrial do Brasil and ABC Brasil: DM, NP, CHQ, LC, RC, AS, DS, CC and OUT.
std::span<const EspecieRemessa400> EspeciesCobranca400();
// The code of `especie` in `tabela`, if it has one (the initials compared with `sensibilidade`).
std::optional<QString> CodigoDaEspecie400(const QString& especie,
                                          std::span<const EspecieRemessa400> tabela,
                                          Qt::CaseSensitivity sensibilidade = Qt::CaseSensitive);
// The code of `especie` in `tabela`; another species goes as written when it fills the two
// positions, else it is refused ("O campo espécie do título (posições 148 a 149) não tem
// código para ...").
QString CodigoEspecie400(const QString& especie, std::span<const EspecieRemessa400> tabela,
                         Qt::CaseSensitivity sensibilidade = Qt::CaseSensitive);

// The detail "1" numbered `sequencia` of a title of the bank numbered `banco`: the frame's
// fields with `diferencas` in place of the ones they cover. The frame writes the drawer's type
// and document at 2-17 when the drawer has one (else the beneficiary's), the seu número, the
// fine's code, amount (a fixed fine in cents, a rate with four decimals) and indicator, the
// document number, due date, amount, bank, issue date and acceptance, the first instruction
// "00" with protest days ("10" without), the interest, discount, IOF and rebate, the payer, the
// drawer's name, the protest days and currency "0". It leaves to the bank the code at 18-37,
// the nosso número and its digit at 63-73, the wallet at 108, the command at 109-110 and the
// species at 148-149.
QString DetalheCobranca400(const RegistroCnab& registro, const TFxCedente& cedente,
                           const TFxTitulo& titulo, int banco, int sequencia,
                           std::initializer_list<CampoCnab> diferencas,
                           const NomesPagador400& nomes = kNomesPagador400);

// The protest days of a title as the frame counts them: its own days, else those from the due
// date to the protest date; 0 without a protest.
int DiasProtestoCobranca400(const TFxTitulo& titulo);

// The record "20" numbered `sequencia`: the first `quantas` (up to five) of `linhas` at 3, 72,
// 141, 210 and 279, each of 69 characters, blanks after them.
QString RegistroLinhas400(const RegistroCnab& registro, const QStringList& linhas, int sequencia,
                          int quantas = 5);

}  // namespace banking
