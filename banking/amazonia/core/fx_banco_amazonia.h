#pragma once

#include "banking/boleto/core/fx_banco_segmentos240.h"

namespace banking {

// Layout of Banco da Amazônia (bank 003) for cobBancoDaAmazonia: the nosso número by wallet and
// convênio (20 for wallet 001, 16 for a convênio of up to 4 characters, else 10) with its
// modulus-11 digit ("X" for remainder 1), barcode, the "VAN_AMZ" file names, CNAB 240
// remittance (segments P, Q and R; a lot trailer that counts the titles and their total) and
// return, and the CNAB 400 return in its two variants. CNAB 400 remittances are refused.
class TFxBancoAmazonia : public TFxBancoSegmentos240 {
public:
    explicit TFxBancoAmazonia(TFxBanco* AOwner);
    // CNAB 400: the header's agency (27-30) and account (32-39), the convênio at 41-46, or at
    // 150-156 in a file of a 7-digit one, and the first detail's CNPJ/CPF when it gives one.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // The title's nosso número brought to the maximum length of its wallet: blank-filled on the
    // right for wallet 001, zero-filled on the left otherwise.
    QString NossoNumeroFormatado(const TFxTitulo& titulo);

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

protected:
    void LerSegmentoT240(LinhaRetorno& linha, TFxTitulo& titulo,
                         const SegmentosRetorno240& segmentos) override;
    QString CalcularNomeArquivoRemessa() override;

private:
    [[noreturn]] void Recusar400() const;
    // A nosso número read from a return, with the zeros in front that its wallet cannot hold
    // dropped.
    void DefinirNossoNumeroLido(TFxTitulo& titulo, const QString& lido) const;
};

// Puts the Banco da Amazônia layout in place for cobBancoDaAmazonia; the programs call it once
// at start-up.
void RegistrarLayoutAmazonia();

}  // namespace banking
