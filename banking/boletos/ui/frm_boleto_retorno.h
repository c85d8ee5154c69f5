#pragma once

#include <memory>

#include "banking/boletos/store/processamento_retorno_boleto.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/startup/store/dtm_conn.h"

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace platform::ui {
class TGradeDados;
}

namespace banking {

// "Boleto - Processa retorno": the return files waiting in the configured folder on the left,
// the chosen file's paid titles against the receivables on the right, and "Processar", which
// settles the open ones in one transaction and archives the file in "Bkp". An edit tab of the
// receivables list; every error of its handlers is shown through the message service.
class TfrmBoletoRetorno : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmBoletoRetorno(QWidget* parent = nullptr,
                               QString Definicao = framework::kDefinicaoConexao);
    ~TfrmBoletoRetorno() override;

    void ListarArquivos();
    void lstArquivosClick();
    void btProcessarClick();
    void btImprimirClick();

    TProcessamentoRetornoBoleto& Retorno() { return FRetorno; }
    // The file chosen in the list (current and selected), or none.
    QListWidgetItem* ArquivoEscolhido() const;

    QGroupBox* gbArquivos = nullptr;
    QListWidget* lstArquivos = nullptr;
    QGroupBox* gbConteudo = nullptr;
    platform::ui::TGradeDados* gridTitulos = nullptr;
    QPushButton* btProcessar = nullptr;
    QPushButton* btImprimir = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CriarControles();
    void AtualizarBotoes();
    // Runs a handler and shows what it raises.
    void Executar(const std::function<void()>& Acao);

    TProcessamentoRetornoBoleto FRetorno;
    bool FListado = false;
};

// Reads a return file with a private bank-slip data module on the definition, configured from
// the row given.
TProcessamentoRetornoBoleto::TLeitorRetorno LeitorRetornoBoleto(
    const QString& Definicao = framework::kDefinicaoConexao);

// The tab the receivables list opens for "Processar retorno".
framework::TfrmBasicaCadastroAba* CriarBoletoRetorno(QWidget* Dono);

}  // namespace banking
