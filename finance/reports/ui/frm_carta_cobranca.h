#pragma once

#include "finance/receivables/store/cartas_cobranca.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "platform/db/memory_table.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPdfDocument;
class QPdfView;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class TEditorData;
class TGradeDados;
}  // namespace platform::ui

namespace finance {

inline const QString kMenuCartaCobranca = QStringLiteral("BtnCartaCobranca");
inline const QString kTituloCartaCobranca = QString::fromUtf8("Carta de Cobrança");

// The greeting and closing lines of each letter model, as printed (an empty line is a blank
// line); EArgumentOutOfRangeException "Tipo de carta inválido." for another model.
QStringList SaudacaoCarta(int Modelo);
QStringList FechamentoCarta(int Modelo);

// The text colour of a letter row (grey when "Cancelada"); invalid for the others.
QColor CorCartaCobranca(const platform::db::MemoryTable& Tabela, int Posicao);

// The three letter models: the customer's block, the company's city and the date, the
// greeting, one line per overdue title (due date, amount, days overdue), the closing and the
// company's block. The customer is the current row of Clientes; the titles are every row of
// Vencidos (REC_DTVENCIMENTO, calc_VlrTotal, calcDIAS).
class TdmModelosCarta {
public:
    static platform::report::ReportDefinition Modelo(int Tipo);
    // Prepares the letter and writes its PDF to the file: EInvalidOpException "Não foi
    // possível preparar a carta." or "Não foi possível gerar o PDF da carta.". Answers the
    // prepared pages the PDF was written from.
    static std::shared_ptr<const platform::report::PreparedReport> Gerar(
        int Tipo, const platform::db::MemoryTable& Clientes,
        const platform::db::MemoryTable& Vencidos, const TEmpresaCarta& Empresa,
        const QString& ArquivoPDF, const QDateTime& Momento = QDateTime::currentDateTime());
};

// The preview of a letter just generated: exactly the pages written to its stored PDF.
class TfrmPreviaCartaCobranca : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaCartaCobranca(QWidget* parent = nullptr);
    static TfrmPreviaCartaCobranca* Exibir(
        int Tipo, std::shared_ptr<const platform::report::PreparedReport> Paginas);
    void DefinirPaginas(int Tipo, std::shared_ptr<const platform::report::PreparedReport> P);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;
    bool PrepararRelatorio(framework::TRelatorio& Relatorio) override;

private:
    int FTipo = 1;
    std::shared_ptr<const platform::report::PreparedReport> FPaginas;
};

// A PDF file shown in a modal window (Esc closes it).
class TfrmPDFViewer : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPDFViewer(QWidget* parent = nullptr);
    // Loads the file; false (and the reason in the window) when it cannot be read.
    bool Carregar(const QString& Arquivo);
    int Paginas() const;
    static void ShowPDF(const QString& Arquivo, QWidget* parent = nullptr);

    QPdfDocument* Documento = nullptr;
    QPdfView* Visualizador = nullptr;
    QLabel* lbEstado = nullptr;
};

// Shows a stored letter: its PDF written to an owner-only temporary file, shown by Exibir
// (the modal viewer by default), the file removed afterwards on every path.
void VisualizarCartaCobranca(qint64 Carta, const std::function<void(const QString&)>& Exibir = {});
// The viewer the letter windows use (tests replace it; empty: the modal viewer).
void DefinirVisualizadorCartas(std::function<void(const QString& Arquivo)> Exibir);

// "Carta de Cobrança": a customer with open titles, the customer's data, phones, overdue
// titles (with or without interest) and letters, and the three "Gerar" commands that render,
// store and preview a letter.
class TFrmCartaCobrancaCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TFrmCartaCobrancaCadastro(QWidget* parent = nullptr);

    QComboBox* cbxCliente = nullptr;
    QPushButton* btnProcuraCliente = nullptr;
    QLineEdit* edCNPJCPF = nullptr;
    QLineEdit* edCidade = nullptr;
    QLineEdit* edEndereco = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edBairro = nullptr;
    QLineEdit* edComplemento = nullptr;
    QLineEdit* edObservacao = nullptr;
    QCheckBox* chkCartaComJuros = nullptr;
    QTabWidget* pgCliente = nullptr;
    platform::ui::TGradeDados* gridTelefones = nullptr;
    platform::ui::TGradeDados* gridVencidos = nullptr;
    platform::ui::TGradeDados* gridHistorico = nullptr;
    QPushButton* btnCarta1 = nullptr;
    QPushButton* btnCarta2 = nullptr;
    QPushButton* btnCarta3 = nullptr;
    QPushButton* btnVisualizarCarta = nullptr;

    platform::db::MemoryTable qryClientes;
    platform::db::MemoryTable qryTelefone;
    platform::db::MemoryTable qryCliReceber;
    platform::db::MemoryTable qryHistorico;
    TEmpresaCarta Empresa;

    // Loads the customers and the company and shows the first customer.
    void Iniciar();
    // Selects the customer when above 0.
    void SelecionarCliente(int Codigo);
    void ClienteAlterado();
    void GerarCartaCobranca(int Modelo);
    void btnProcuraClienteClick();
    void VisualizarCartaHistorico();
    void AtualizarBotoes();

    bool GravacaoIndeterminada() const { return FGravacaoIndeterminada; }
    bool RegistrosIncluidos() const { return FRegistrosIncluidos; }

    // Where letters are written (the program's connection by default; tests cut the commit).
    static void DefinirGravacao(std::function<std::unique_ptr<TGravacaoCartaFireDAC>()> Criar);
    // The preview of a stored letter (TfrmPreviaCartaCobranca::Exibir by default).
    static void DefinirPrevia(
        std::function<void(int, std::shared_ptr<const platform::report::PreparedReport>)> Abrir);

private:
    int ClienteSelecionado() const;
    bool FGravacaoIndeterminada = false;
    bool FRegistrosIncluidos = false;
    bool FCarregando = false;
};

// "Cartas de Cobrança": the letters issued by customer, registration period and situation,
// with the letter editor embedded, the stored letter shown and the cancellation of an
// active one.
class TFrmCartaCobrancaManutencao : public framework::TfrmBasicaManutencao {
    Q_OBJECT
public:
    explicit TFrmCartaCobrancaManutencao(QWidget* parent = nullptr);
    ~TFrmCartaCobrancaManutencao() override;
    void Abrir(framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar) override;

    QComboBox* cbCliente = nullptr;
    platform::ui::TEditorData* edDe = nullptr;
    platform::ui::TEditorData* edAte = nullptr;
    QComboBox* cbSituacao = nullptr;
    QAction* cad_Visualizar = nullptr;
    QAction* cad_Cancelar = nullptr;

    void NovoClick();
    void EditarClick();
    void ExcluirClick() {}
    void AtualizarClick();
    void AtualizarAcoes();
    void CancelarClick();
    void Cad_VisualizarClick();
    bool PodeFechar() const override { return true; }
    QString OrientacaoFechamento() const override { return framework::kOrientacaoFechamentoPadrao; }
    // Checks and applies the panel's filters (client, period, situation) and reloads.
    void AplicarFiltrosCartas();
    void LimparFiltrosCartas();
    void Recarregar();

    TFrmCartaCobrancaCadastro* Editor() const { return FFicha.data(); }
    int FCliente = 0;
    QDate FInicio, FFim;
    int FSituacao = 0;

protected:
    void ExibirPeriodoAplicado() override;
    void AplicarPeriodo() override;
    void LimparFiltrosClick() override;
    bool RegistroNoPeriodo(const platform::db::MemoryRow& Linha) const override;

private:
    void AbrirEditor(int Cliente);
    qint64 CartaFocada() const;
    QPointer<TFrmCartaCobrancaCadastro> FFicha;
};

}  // namespace finance
