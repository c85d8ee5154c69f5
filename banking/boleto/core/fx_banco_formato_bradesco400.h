#pragma once

#include <QLatin1String>
#include <initializer_list>
#include <vector>

#include "banking/boleto/core/fx_banco_segmentos240.h"
#include "banking/boleto/core/fx_layout_comum.h"

namespace banking {

// The code a layout's table of species ({sigla, codigo} rows) gives a species; null when the
// table does not hold it.
template <class Tabela>
const char* CodigoDaEspecie(const Tabela& tabela, const QString& especie) {
    for (const auto& e : tabela) {
        if (especie == QLatin1String(e.sigla)) {
            return e.codigo;
        }
    }
    return nullptr;
}

// Wallet, agency, account and nosso número as the Bradesco-form CNAB 400 records write them
// at 22-37 and 71-82 of the detail and 367-394 of the message record.
struct ContaTitulo400 {
    QString carteira;
    QString agencia;
    QString conta;
    QString contaDigito;
    TFxNossoNumeroRemessa nossoNumero;
};

// What a Bradesco-form CNAB 400 return says differently in its header and first detail.
struct CabecalhoRetorno400 {
    int posAgencia = 26;               // the beneficiary's agency in the first detail
    QString codigoEsperado;            // the beneficiary's company code the header must hold
    bool guardaCodigoCedente = false;  // the header's code kept as the beneficiary code
    bool zeraDatasVazias = false;      // file and credit dates read as no date when blank
    bool tipoInscricaoSempre = false;  // the registration kind taken even when not reading
                                       // the beneficiary
};

// What a Bradesco-form CNAB 400 return detail says differently.
struct DetalheRetorno400 {
    bool ocorrenciaEstrita = true;  // a code that is not a number stops the reading
    bool motivosComoTexto = false;  // the reasons as written (not as numbers)
    bool valorPago = true;          // the amount paid is the amount received
    int posCarteira = 22;
    int lenCarteira = 3;
    int posNossoNumero = 71;
    int lenNossoNumero = 11;
    bool nossoNumeroSoDigitos = false;  // a nosso número with anything but digits is refused
    // Without a due date (147 is "00") the occurrence date and the values are read apart.
    bool semVencimentoAparte = false;
};

// Base of the layouts that write and read CNAB 400 in Bradesco's form (detail "1" and
// message record "2", the five reasons at 319 and the protest answer of occurrence 19): the
// shared header, detail and message tables, the return reading and the modulus-11 digit with
// "P" (and the CNAB 240 return frame of TFxBancoSegmentos240). Each layout gives only what its own
// layout says differently.
class TFxBancoFormatoBradesco400 : public TFxBancoSegmentos240 {
public:
    using TFxBancoSegmentos240::TFxBancoSegmentos240;

protected:
    // Modulus 11 (weights 2 to 7) of `docto`: "P" for remainder 1, "0" for 0, else 11 minus
    // the remainder.
    QString DigitoModulo11P(const QString& docto);
    // "agência-dígito/conta-dígito" of the beneficiary, with the agency as given.
    QString AgenciaContaCedente(const QString& agencia) const;
    // Bank, "9", due factor, value, agency (4), wallet (2), nosso número (11), account (last 7
    // digits) and "0", with the barcode's check digit at 5. `doCodigo`: the fields are named
    // "... do código de barras" in errors.
    QString CodigoBarrasFormato(const TFxTitulo& titulo, const QString& agencia,
                                const QString& carteira, const QString& nossoNumero, bool doCodigo);
    // "06" and the protest days when a protest date follows the due date; "9999" for the
    // remittance code "31"; else the two instructions.
    QString InstrucoesProtestoFormato400(const TFxTitulo& titulo);

    // The header "01REMESSA01 COBRANCA", the name, bank number and name, date, system "MX",
    // remittance number and sequence "000001", with the layout's own fields over it.
    void AnexarHeaderRemessa400(int numeroRemessa, QStringList& remessa,
                                std::initializer_list<CampoCnab> proprios);
    // The detail fields the layouts share (`conta` adds 22-37 and 71-82; `multa` the fine's
    // code and rate at 66-70).
    std::vector<CampoCnab> CamposDetalhe400(const TFxTitulo& titulo, const QStringList& remessa,
                                            const ContaTitulo400* conta, bool multa = true) const;
    // The message record "2": message lines from `primeira` at 2, 82, 162 and 242, then the
    // layout's own fields (`conta` adds 367-394) and the sequence `sequencia`.
    QString RegistroMensagens400(const TFxTitulo& titulo, int primeira, int sequencia,
                                 const ContaTitulo400* conta,
                                 std::initializer_list<CampoCnab> proprios) const;

    // The whole return: header, beneficiary, and each detail "1" through LerDetalheRetorno400.
    void LerRetornoFormato400(const QStringList& retorno, const CabecalhoRetorno400& cabecalho);
    // Where that return names the beneficiary: the company code at 27-46 of the header, the
    // first detail's agency, account (30) and CNPJ/CPF; a CNAB 240 file, the FEBRABAN header's.
    TabelaBeneficiarioRetorno BeneficiarioFormato400(const QStringList& retorno,
                                                     const CabecalhoRetorno400& cabecalho);
    // The titles of the return's details "1" (header and trailer left out).
    void LerDetalhesRetorno400(const QStringList& retorno);
    // One detail "1" of the return as `detalhe` says.
    void LerDetalheFormato400(LinhaRetorno& linha, TFxTitulo& titulo,
                              const DetalheRetorno400& detalhe);
    // The detail of a title; by default as DetalheRetorno400's defaults say.
    virtual void LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo);
};

}  // namespace banking
