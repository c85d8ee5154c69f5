#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_tipo_cobranca.h"

namespace banking {

class TFxBoleto;

// Makes the layout object of a collection type, owned by the given holder.
using FabricaLayout = std::function<std::unique_ptr<TFxBancoClass>(TFxBanco*)>;

// Registers the layout class of a collection type (the bank layouts do so when they are
// linked in, and tests put their own layouts in place). Returns the factory it replaces; an
// empty factory restores the default. Types without a registered class select the base
// class (cobNenhum, cobBancoSisprimeAPI) or a layout that refuses every remittance, return,
// barcode and nosso-número operation with a message naming the bank.
FabricaLayout RegistrarLayout(TFxTipoCobranca tipo, FabricaLayout fabrica);

// The bank holder: owns the one layout object of the selected collection type and forwards
// the component's operations to it.
class TFxBanco {
public:
    // Raises "Aowner deve ser do tipo TFxBoleto" without a component.
    explicit TFxBanco(TFxBoleto* owner);
    ~TFxBanco();
    TFxBanco(const TFxBanco&) = delete;
    TFxBanco& operator=(const TFxBanco&) = delete;

    TFxBoleto& FxBoleto() const { return *fxBoleto_; }
    TFxBancoClass& BancoClass() const { return *bancoClass_; }

    TFxTipoCobranca TipoCobranca() const { return tipoCobranca_; }
    // Replaces the layout when the value differs; the same value keeps the layout and its
    // counters.
    void SetTipoCobranca(TFxTipoCobranca valor);

    int Numero() const { return bancoClass_->Numero(); }
    int Digito() const { return bancoClass_->Digito(); }
    QString Nome() const { return bancoClass_->Nome(); }
    int TamanhoMaximoNossoNum() const { return bancoClass_->TamanhoMaximoNossoNum(); }
    void SetTamanhoMaximoNossoNum(int v) { bancoClass_->SetTamanhoMaximoNossoNum(v); }
    QStringList& OrientacoesBanco() { return bancoClass_->OrientacoesBanco(); }
    int NumeroCorrespondente() const { return bancoClass_->NumeroCorrespondente(); }
    int LayoutVersaoArquivo() const { return bancoClass_->LayoutVersaoArquivo(); }
    void SetLayoutVersaoArquivo(int v) { bancoClass_->SetLayoutVersaoArquivo(v); }
    void SetLayoutVersaoLote(int v) { bancoClass_->SetLayoutVersaoLote(v); }
    void SetCasasDecimaisMoraJuros(int v) { bancoClass_->SetCasasDecimaisMoraJuros(v); }
    int TamanhoAgencia() const { return bancoClass_->TamanhoAgencia(); }
    int TamanhoCarteira() const { return bancoClass_->TamanhoCarteira(); }
    int TamanhoConta() const { return bancoClass_->TamanhoConta(); }
    QString CodigosMoraAceitos() const { return bancoClass_->CodigosMoraAceitos(); }

    // The payment place of new titles: the layout's default while none is set from outside.
    QString LocalPagamento();
    void SetLocalPagamento(const QString& valor) { localPagamento_ = valor; }

    QString CIP;

    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio);
    QString MontarCampoCarteira(const TFxTitulo& titulo);
    QString MontarCampoNossoNumero(const TFxTitulo& titulo);
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo);
    QString MontarCodigoBarras(const TFxTitulo& titulo);
    QString MontarLinhaDigitavel(const QString& codigoBarras, const TFxTitulo& titulo);
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa);
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa);
    void GerarRegistroTrailler400(QStringList& remessa);
    QString GerarRegistroHeader240(int numeroRemessa);
    QString GerarRegistroTransacao240(TFxTitulo& titulo);
    QString GerarRegistroTrailler240(const QStringList& remessa);
    void LerRetorno400(const QStringList& retorno);
    void LerRetorno240(const QStringList& retorno);
    QString CalcularNomeArquivoRemessa();
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo);

private:
    TFxBoleto* fxBoleto_;
    TFxTipoCobranca tipoCobranca_ = cobNenhum;
    std::unique_ptr<TFxBancoClass> bancoClass_;
    QString localPagamento_;
};

}  // namespace banking
