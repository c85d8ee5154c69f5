#pragma once

#include <functional>
#include <memory>

#include "banking/boletos/store/remessas_boleto_firedac.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class TGradeDados;
}

namespace banking {

class TBoleto;
class TPainelPesquisaBoleto;

// "Boleto - Gerar Remessa": the user searches the open receivables, picks titles into a
// selection, registers it as a numbered remittance, generates its CNAB file once and prints
// its check report and its slips. An edit tab of the receivables list ("Fechar" only). After
// an indeterminate registration or file generation that action stays refused until the tab
// is opened again.
class TfrmBoletoGerarRemessa : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    // Repositorio: the remittance registry (by default on the program's connection); Boleto:
    // the data module the file and the slips go through (by default the session's).
    explicit TfrmBoletoGerarRemessa(QWidget* parent = nullptr,
                                    std::unique_ptr<TRemessasBoletoFireDAC> Repositorio = {},
                                    TBoleto* Boleto = nullptr);
    ~TfrmBoletoGerarRemessa() override;

    QGroupBox* gbPesquisa = nullptr;
    TPainelPesquisaBoleto* pnPesquisa = nullptr;
    QTabWidget* pgPaginas = nullptr;
    QWidget* tsTitulos = nullptr;
    QWidget* tsSelecionados = nullptr;
    QWidget* tsRemessas = nullptr;
    platform::ui::TGradeDados* gridTitulos = nullptr;
    platform::ui::TGradeDados* gridSelecionados = nullptr;
    platform::ui::TGradeDados* gridRemessas = nullptr;
    QPushButton* btRemessaImprimir = nullptr;  // "Relatório"
    QPushButton* btRemessaGerar = nullptr;     // "Gerar Arquivo"
    QPushButton* btBoletoImprimir = nullptr;   // "Boletos"
    QPushButton* btSelecionarTudo = nullptr;
    QPushButton* btEnviarSelecionados = nullptr;
    QPushButton* btGerarRemessa = nullptr;

    TRemessasBoletoFireDAC& Repositorio() { return *FRepositorio; }
    platform::db::MemoryTable& cdsContaR() { return FSelecao; }
    // Opens the check report of a remittance (TfrmPreviaRemessa by default).
    std::function<void(qint64 Codigo)> AbrirRelatorio;

    // The click handlers; errors are raised (the buttons show them).
    void btProcuraClick();
    void btSelecionarTudoClick();
    void btEnviarSelecionadosClick();
    void btGerarRemessaClick();
    void btRemessaGerarClick();
    void btRemessaImprimirClick();
    void btBoletoImprimirClick();

    // Registers the selection as a remittance; its number.
    qint64 RegistrarSelecionados(int Operador, const QString& Apelido);
    // Generates the selected remittance's file; its name.
    QString GerarArquivoSelecionado();
    // Puts right what a stopped generation left in the remittance folder (run when the screen
    // opens); the number of files written again.
    int RecuperarArquivosRemessa();
    // The selected remittance's number, 0 without one.
    qint64 RemessaSelecionada() const;

    bool FocarCampos() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void VerificarTamanhoRemessa(const QVector<TTituloNovaRemessa>& Selecionados);
    void Executar(const std::function<void()>& Acao);
    void CriarSelecao();
    void RecarregarRemessas(qint64 Numero = 0);
    void RemessaAlterada();
    void AtualizarBotoes();
    void AtualizarSelecionados();
    QString ArquivoSelecionado() const;
    TBoleto& Modulo();

    std::unique_ptr<TRemessasBoletoFireDAC> FRepositorio;
    TBoleto* FBoleto = nullptr;
    platform::db::MemoryTable FSelecao;
    bool FAtualizando = false;
    bool FArquivoIndeterminado = false;
    bool FCadastroIndeterminado = false;
    bool FMostrada = false;
};

}  // namespace banking
