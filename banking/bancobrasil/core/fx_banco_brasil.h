#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"
#include "banking/boleto/core/fx_banco_ocorrencias_por_formato.h"

namespace banking {

// Layout of Banco do Brasil (bank 001): the nosso número composed with the beneficiary's
// convênio (4, 6 or 7 digits, and the 17-digit free number of carteiras 16/18), its
// modulus-11 digit ("X" for a remainder of 10), the barcode free field, the CNAB 400
// remittance in its short (record "1", convênio up to 6 digits) and long (record "7") forms
// with the type-5 records (fine, negativação, e-mail), the CNAB 400 return, the CNAB 240
// segments P, Q, R and S and return, and the code tables. Serves cobBancoDoBrasil,
// cobBancoDoBrasilAPI and cobBancoDoBrasilWS.
class TFxBancoBrasil : public TFxBancoOcorrenciasPorFormato<TFxBancoIdentificado> {
public:
    explicit TFxBancoBrasil(TFxBanco* AOwner);

    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString MontarCampoCarteira(const TFxTitulo& titulo) override;

    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void LerRetorno240(const QStringList& retorno) override;
    // CNAB 400: agency 27-30 and account 32-39 of the header, and the convênio at 150-156 in a
    // file of a 7-digit convênio, else at 41-46; CNAB 240: the convênio at 33-41 of the file
    // header (42-50 hold the collection code, carteira and variation).
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // The nosso número of a segment T, by the length of the beneficiary's convênio.
    QString ExtrairNossoNumeroRetorno(const QString& linha) const;
    // The file layout version the CNAB 240 headers write (30 for an unknown one) and the
    // batch version that goes with it.
    int VersaoArquivo240() const;
    int VersaoLote240() const;

    // The nosso número as the barcode, the remittance and the check digit use it.
    QString ComporNossoNumero(const TFxTitulo& titulo);

    // Instruction field (157-160) and protest days (392-393) of a CNAB 400 detail, computed
    // from the title without changing it.
    struct Instrucoes400 {
        QString instrucao;
        QString diasProtesto;
    };
    Instrucoes400 CalcularInstrucoes400(const TFxTitulo& titulo, const QString& movimento) const;

private:
    // While a return is read, the size of every nosso número it gives (0: by the convênio, as
    // when writing).
    int tamanhoLeitura_ = 0;
    // Sets that size for one reading and gives the sizing back to the convênio after it.
    struct TamanhoLeitura {
        TamanhoLeitura(int& tamanho, int valor) : tamanho_(tamanho) { tamanho_ = valor; }
        ~TamanhoLeitura() { tamanho_ = 0; }
        TamanhoLeitura(const TamanhoLeitura&) = delete;
        TamanhoLeitura& operator=(const TamanhoLeitura&) = delete;

    private:
        int& tamanho_;
    };
    int TamanhoDoTitulo(const TFxTitulo& titulo);
    QString CodigoMovimento400(const TFxTitulo& titulo) const;
    void LerDetalhes400(const QStringList& retorno, bool longo);

protected:
    const OcorrenciasDoFormato& OcorrenciasDoLayout(bool c240) const override;
};

// Puts the Banco do Brasil layout in place for cobBancoDoBrasil, cobBancoDoBrasilAPI and
// cobBancoDoBrasilWS; the programs call it once at start-up.
void RegistrarLayoutBancoBrasil();

}  // namespace banking
