#pragma once

#include "banking/boleto/core/fx_banco_apenas400.h"
#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

class TabelaOcorrenciasCip400;

// The barcode's free field of the frame: branch (4), wallet (3), operation (7), nosso número (10)
// and its digit, each refused when it does not fit, never cut.
QString CampoLivreOperacao400(const TFxCedente& cedente, const QString& carteira,
                              const QString& nossoNumero, const QString& digito);
// The barcode of `banco` for `titulo` with `campoLivre`: bank, currency "9", due-date factor,
// amount, free field, and the check digit in the fifth place.
QString CodigoBarrasCampoLivre400(TFxBancoClass& banco, const TFxTitulo& titulo,
                                  const QString& campoLivre);

// The beneficiary's code as the frame's slips print it: branch and its digit, "/" and the code.
QString CodigoCedenteImpresso400(const TFxCedente& cedente);

// What tells one bank of the CNAB 400 frame from another before its records: its name and
// numbers, the sizes of its fields and the name a refused CNAB 240 remittance gives.
struct IdentidadeBanco400 {
    const char* nome;
    int numero;
    int digito;
    int tamanhoNossoNumero;
    int tamanhoAgencia;
    int tamanhoConta;
    int tamanhoCarteira;
    const char* nomeRemessa240;  // in "A remessa CNAB 240 não está disponível para o banco %1"
    // The return codes, when the bank reads them by the shared CIP table (nullptr: the bank
    // answers them itself).
    const TabelaOcorrenciasCip400* ocorrencias;
};

// The base of the banks whose CNAB 400 files share one frame (Industrial do Brasil, Original,
// ABC Brasil): the identity from a table, the simple trailer, the refused CNAB 240 remittance
// and the return read as the frame reads it. The header must be of the bank's number at 77-79;
// the bank reads its header and beneficiary, then each detail "1" is a title whose occurrence
// is the code at 109-110, strict when a settlement or an amount received (254) is there, read by
// the bank.
class TFxBancoCobranca400 : public TFxRemessaApenas400<TFxBancoClass> {
public:
    TFxBancoCobranca400(TFxBanco* AOwner, const IdentidadeBanco400& identidade);

    void LerRetorno400(const QStringList& retorno) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

protected:
    // The header's date and the beneficiary of the file (`retorno` for its first detail).
    virtual void LerCabecalhoRetorno400(const QStringList& retorno, const LinhaRetorno& header) = 0;
    // Whether a detail of occurrence `tipo` is read strictly.
    virtual bool RetornoEstrito400(const LinhaRetorno& linha, TFxTipoOcorrencia tipo) const;
    // The rest of a detail "1" into its title.
    virtual void LerDetalheRetorno400(LinhaRetorno& linha, TFxTitulo& titulo) = 0;

    // The nosso número as the slip prints it: branch and its digit, wallet, number and digit.
    QString NossoNumeroImpresso400(const QString& carteira, const QString& nossoNumero,
                                   const QString& digito) const;
    // The nosso número at 63 of the bank's size; a character that is not a digit is refused.
    QString NossoNumeroRetorno400(const LinhaRetorno& linha) const;

private:
    const TabelaOcorrenciasCip400* ocorrencias_;
};

}  // namespace banking
