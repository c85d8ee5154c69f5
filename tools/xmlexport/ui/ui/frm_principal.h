#pragma once

#include "tools/xmlexport/road/core/tela_roteiro.h"
#include "tools/xmlexport/road/store/conexao_exportador.h"
#include "tools/xmlexport/road/store/roteiro_processamento.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace tools::xmlexport {

class IPassosRoteiro;
class TfraDivergencias;

// The exporter's one window: the period and the options, the screen log, the progress and
// the "Processar" and "Fechar" buttons. Nothing touches the database before "Processar".
class TfrmPrincipal : public QWidget, public ITelaRoteiro {
    Q_OBJECT
public:
    // The connection's config.ini is the one beside the program unless given.
    explicit TfrmPrincipal(IPassosRoteiro& passos, const QString& arquivoConfig = {},
                           QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    TRoteiroProcessamento& Roteiro() { return *roteiro_; }
    // The options as the controls hold them.
    TOpcoesProcessamento Opcoes() const;

    // The folder choice of "Procurar..." (the system's dialog; tests answer it); empty when
    // cancelled.
    std::function<QString(const QString& inicial)> EscolherPasta;
    // The export archive's file dialog "Criar novo arquivo de backup" offered with the name
    // (the system's dialog; tests answer it); empty when cancelled.
    std::function<QString(const QString& nomePadrao)> EscolherArquivoBackup;

    // "Processar" and "Fechar" together, for the length of an export run.
    void HabilitarBotoes(bool habilitados);

    // ITelaRoteiro
    void LimparLog() override;
    void AcrescentarLog(const QString& linha) override;
    void ExibirStatus(int painel, const QString& texto) override;
    void ExibirBarraProgresso(int maximo, int posicao) override;
    void ExibirChave(const QString& texto) override;
    void ExibirArquivo(const QString& texto) override;
    void HabilitarProcessar(bool habilitado) override;
    void OcultarDivergencias() override;
    void Repintar() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void MontarTela();
    void btnProcessarClick();
    void btnFecharClick();
    void btnProcurarClick();
    void btnSomarItensClick();
    void AtualizarValidarTotal();
    void Liberar();

    TConexaoExportador conexao_;
    std::unique_ptr<TRoteiroProcessamento> roteiro_;
    bool fecharOK_ = false;
    bool mostrada_ = false;
    bool liberada_ = false;

    QDateEdit* edtDataInicial_ = nullptr;
    QDateEdit* edtDataFinal_ = nullptr;
    QCheckBox* ckNFe_ = nullptr;
    QCheckBox* ckNFCe_ = nullptr;
    QCheckBox* ckNFEntrada_ = nullptr;
    QCheckBox* ckConsultarSemProtocolo_ = nullptr;
    QCheckBox* ckConectarPDV_ = nullptr;
    QCheckBox* ckNFCeBuscaArquivos_ = nullptr;
    QCheckBox* ckValidarValorTotal_ = nullptr;
    QCheckBox* ckConsiderarZerados_ = nullptr;
    QCheckBox* ckNFCeConsist_ = nullptr;
    QCheckBox* ckExibirDifPagto_ = nullptr;
    QPushButton* btnSomarItens_ = nullptr;
    TfraDivergencias* fraDivergencias_ = nullptr;
    QLineEdit* edtDiretorioProcura_ = nullptr;
    QPushButton* btnProcurar_ = nullptr;
    QTabWidget* paginas_ = nullptr;
    QPlainTextEdit* mLog_ = nullptr;
    QWidget* tsDivergencias_ = nullptr;
    QLabel* lbChave_ = nullptr;
    QLabel* lbArquivo_ = nullptr;
    QPushButton* btnProcessar_ = nullptr;
    QPushButton* btnFechar_ = nullptr;
    QLabel* status0_ = nullptr;
    QLabel* status1_ = nullptr;
    QProgressBar* barra_ = nullptr;
};

}  // namespace tools::xmlexport
