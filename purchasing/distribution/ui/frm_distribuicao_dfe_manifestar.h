#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"
#include "purchasing/distribution/core/fluxo_manifestacao_dfe.h"

#include <QDateTime>
#include <QVector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace purchasing {

// "Manifestar NF-e": the recipient manifestation of one received note, the kind chosen, sent
// once and its answer stored; an answer not stored yet is stored again ("Gravar retorno")
// without a new send, and a send without a conclusive answer blocks the key.
class TfrmDistribuicaoDFeManifestar : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    TfrmDistribuicaoDFeManifestar(const QString& Chave, const QString& CNPJCPF,
                                  const QDateTime& Emissao, const QString& RazaoSocial,
                                  double Valor, const TSessaoManifestacaoDFe& Sessao,
                                  QWidget* parent = nullptr,
                                  const QString& Definicao = framework::kDefinicaoConexao);

    // Leaves the three conclusive kinds (awareness already registered), confirmation chosen.
    void RestringirAConclusivas();
    // True when the answer is stored.
    bool RegistrarManifestacao();
    void AtualizarEstadoTela();
    void TipoManifestacaoChange();

    const QString& ChaveAcesso() const { return FChaveAcesso; }
    const TSessaoManifestacaoDFe& Sessao() const { return FSessao; }
    // The kind chosen; -1 when none.
    int TipoSelecionado() const;
    // The item of a kind's value (null when removed).
    QRadioButton* Item(int Valor) const;

    QLineEdit* edtChaveAcesso = nullptr;
    QLineEdit* edtUF = nullptr;
    QLineEdit* edtRazaoSocial = nullptr;
    QLineEdit* edtDtEmissao = nullptr;
    QLineEdit* edtValorNF = nullptr;
    QLineEdit* edtCNPJCPF = nullptr;
    QGroupBox* rgpTipoManifestacao = nullptr;
    QLabel* lbJustificativa = nullptr;
    QLineEdit* edtJustificativa = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QString FChaveAcesso;
    QString FCNPJCPF;
    QString FRazaoSocial;
    QDateTime FDtEmissao;
    double FValorNF = 0;
    TSessaoManifestacaoDFe FSessao;
    QString FDefinicao;
    QVector<QPair<int, QRadioButton*>> FItens;
};

namespace mensagens_manifestacao {
inline const QString kTituloManifestacaoDFe = QString::fromUtf8("Manifestação DF-e");
inline const QString kSelecioneTipo = QString::fromUtf8("Selecione o tipo de manifestação.");
inline const QString kJustificativa =
    QString::fromUtf8("Informe uma justificativa de 15 a 255 caracteres.");
inline const QString kConfirma = QString::fromUtf8("Confirma a manifestação do documento como: ");
inline const QString kRegistrada = QString::fromUtf8("Manifestação registrada com sucesso.");
inline const QString kRetornoRecebido = QString::fromUtf8(
    "O retorno da SEFAZ foi recebido. Use Gravar retorno para tentar salvar novamente. ");
}  // namespace mensagens_manifestacao

}  // namespace purchasing
