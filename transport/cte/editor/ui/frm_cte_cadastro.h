#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/base/currency.h"
#include "platform/db/memory_table.h"
#include "transport/cte/editor/core/regras_cte_editor.h"
#include "transport/cte/editor/store/listas_cte_editor.h"
#include "transport/cte/editor/ui/frm_cte_complementar_busca.h"
#include "transport/cte/editor/ui/grade_lista_cte.h"
#include "transport/cte/tables/core/registros_cte.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class TEditorData;
class TEditorDataHora;
class TGradeDados;
}  // namespace platform::ui
namespace registrations {
class TfraSeletorCliente;
}

namespace transport {

class TEdicaoCTeFireDAC;
class TRascunhoCTe;
class TfrmCTeNFCadastro;

// "CT-e" / "CT-e OS": the tab in which the user edits one open CT-e that the list window
// created: the header pages, the documents and lists, the values and taxes; Save checks and
// writes every group through the edit session in one transaction.
class TfrmCTeCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    // Loads the CT-e of the series and number ("O CT-e selecionado não foi localizado." when it
    // is gone) and prepares its groups; the title follows the stored model.
    TfrmCTeCadastro(QWidget* AOwner, int aCteSerie, const QVariant& aCodigo);
    ~TfrmCTeCadastro() override;
    static TfrmCTeCadastro* CriarForm(QWidget* AOwner, bool aCadRapido, bool aCadNovo,
                                      int aCteSerie, const QVariant& aCodigo);

    // Checks and writes the CT-e; raises on any failure and leaves the tab open.
    void Gravar();
    void AtualizarAoAtivarAba() override;
    // False while the paper-note editor is open (with the validation notice).
    bool PodeFechar();
    // The tax-reform preview: its checks, the figures of the database shown; the own debits.
    std::pair<platform::base::Currency, platform::base::Currency> VisualizarRTC();
    void btCalcularRTCClick();

    // The paper-note editor in place of the pages (for a new note or the current row).
    void AbrirEditorNota(bool Inclusao);
    // The delete button of the paper-note grid: the current note after the question.
    void ExcluirNotaPapel();
    void FecharEditorNota();
    TfrmCTeNFCadastro* EditorNota() const;
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;

    // "Procurar..." of a reference key field.
    void ProcurarReferencia(const QString& Campo);
    // What "Procurar..." opens (the reference search by default; tests answer it).
    using TBuscaReferencia = std::function<TinfCTE(bool SomenteAnulados)>;
    static void DefinirBuscaReferencia(TBuscaReferencia Busca);

    // Imports the NF-e keys of a CSV file into the list (none: the file is asked for); the
    // failure is raised.
    void ImportarCSV(const QString& Arquivo = {});
    // "Importar CSV" and "Limpar notas".
    void btImportarCSVClick();
    void btLimparNotasClick();
    // Files dropped on the tab: taken only on the page "Nota Fiscal Eletrônica", one at a time.
    void SoltarArquivos(const QList<QUrl>& Arquivos);
    // What "Importar CSV" asks for the file with (the open dialog by default; tests answer it).
    static void DefinirEscolhaCSV(std::function<QString()> Escolher);
    // The tab's own keys (Esc, F12) off while a list has the focus.
    bool TeclasDaAba() const { return FTeclasAba; }
    const QVector<TGradeListaCTe*>& Grades() const { return FGrades; }

    TRascunhoCTe& Rascunho() { return *FRascunho; }
    platform::db::MemoryTable& Cabecalho();
    QVariant Valor(const QString& Campo) const;
    int Numero() const { return FCTeNumero; }
    int Serie() const { return FCTeSerie; }
    bool Gravando() const { return FGravando; }
    const TEstadoTelaCTe& Estado() const { return FEstado; }
    platform::db::MemoryTable& ListaCFOP() { return FCFOP; }
    platform::db::MemoryTable& ListaClientes() { return FClientes; }
    platform::db::MemoryTable& ListaClassificacoes() { return FClassificacoes; }

    // The editor of a header field and its caption label (null when none).
    QWidget* Editor(const QString& Campo) const;
    QLabel* Rotulo(const QString& Campo) const;

    QTabWidget* pgPrincipal = nullptr;
    QTabWidget* pgCabecalho = nullptr;
    QTabWidget* pgReferencias = nullptr;
    QTabWidget* pgComplementares = nullptr;
    QTabWidget* pgDocumentos = nullptr;
    QTabWidget* pgNormal = nullptr;
    QTabWidget* pgRodoviario = nullptr;
    QWidget* tbsDadosCTe = nullptr;
    QWidget* tbsComplementar = nullptr;
    QWidget* tbsAnulacao = nullptr;
    QWidget* tbsSubstituicao = nullptr;
    QWidget* tbsSubcontratacao = nullptr;
    QWidget* tbsNotaFiscal = nullptr;
    QWidget* tbsNotaFiscalEletronica = nullptr;
    QGroupBox* grpEntregaOutro = nullptr;
    QWidget* pnServicoOS = nullptr;
    registrations::TfraSeletorCliente* SeletorRemetente = nullptr;
    registrations::TfraSeletorCliente* SeletorExpedidor = nullptr;
    registrations::TfraSeletorCliente* SeletorRecebedor = nullptr;
    registrations::TfraSeletorCliente* SeletorDestinatario = nullptr;
    registrations::TfraSeletorCliente* SeletorTomador = nullptr;
    QLineEdit* edEmitenteRazao = nullptr;
    QLineEdit* edEmitenteFantasia = nullptr;
    QLineEdit* edEmitenteCNPJ = nullptr;
    QLineEdit* edEmitenteIE = nullptr;
    QLineEdit* edPisProprio = nullptr;
    QLineEdit* edCofinsProprio = nullptr;
    QPushButton* btCalcularRTC = nullptr;
    QPushButton* btProcurarComplementar = nullptr;
    QPushButton* btProcurarAnulacao = nullptr;
    QPushButton* btProcurarSubstituicao = nullptr;
    QPushButton* btProcurarSubstituicaoAnulado = nullptr;
    platform::ui::TGradeDados* grdNotas = nullptr;
    TGradeListaCTe* grdPassagens = nullptr;
    TGradeListaCTe* grdNFe = nullptr;
    TGradeListaCTe* grdComponentes = nullptr;
    TGradeListaCTe* grdQuantidades = nullptr;
    TGradeListaCTe* grdSeguros = nullptr;
    TGradeListaCTe* grdObsContribuinte = nullptr;
    TGradeListaCTe* grdObsFisco = nullptr;
    TGradeListaCTe* grdLacres = nullptr;
    TGradeListaCTe* grdOrdensColeta = nullptr;
    TGradeListaCTe* grdMotoristas = nullptr;
    QPushButton* btImportarCSV = nullptr;
    QPushButton* btLimparNotas = nullptr;
    QPushButton* btAdicionarNota = nullptr;

protected:
    bool FormKeyDown(QKeyEvent& tecla) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    struct TEditorCampo {
        QWidget* Widget = nullptr;
        QLabel* Rotulo = nullptr;
        std::function<void()> Exibir;
    };
    class TConstrutor;
    friend class TConstrutor;

    void MontarTela();
    // The grid of a list group with its columns, question and failure text of the deletion.
    TGradeListaCTe* CriarGrade(QWidget* Pai, TGrupoEdicaoCTe Grupo);
    QVector<TColunaListaCTe> ColunasLista(TGrupoEdicaoCTe Grupo);
    bool PaginaNFeVisivel() const;
    void CarregarListas();
    void PrepararGrupos();
    void PrimeiraExibicao();
    // A value the user chose: written, validated (the clearing rules), shown, then the
    // reaction of every header change.
    void Escrever(const QString& Campo, const QVariant& Valor, bool Validar = true);
    void Validar(const QString& Campo);
    void Alterado(const QString& Campo);
    void ReagirCabecalho();
    void ExibirCabecalho();
    void Limpar(const QStringList& Campos);
    void CarregarCFOPs();
    void ExibirCFOPs();
    void CarregarCidades(const QString& CampoUF);
    void ExibirModelo();
    void CarregarClassificacoesPorModelo();
    void PostarLinha(platform::db::MemoryTable& Tabela);
    void GarantirChaveLinha(platform::db::MemoryTable& Tabela);

    std::unique_ptr<TEdicaoCTeFireDAC> FEdicao;
    std::unique_ptr<TRascunhoCTe> FRascunho;
    int FCTeNumero = 0;
    int FCTeSerie = 0;
    platform::db::MemoryTable FCFOP;
    platform::db::MemoryTable FEstados;
    platform::db::MemoryTable FClientes;
    platform::db::MemoryTable FVeiculos;
    platform::db::MemoryTable FClassificacoes;
    QHash<QString, platform::db::MemoryTable*> FCidades;  // by the pair's state field
    std::vector<std::unique_ptr<platform::db::MemoryTable>> FListasCidades;
    TEmitenteCTe FEmitente;
    QString FTipoCFOP;
    bool FGravando = false;
    bool FPreparada = false;
    bool FExibindo = false;
    QPointer<TfrmCTeNFCadastro> FEditorNota;
    bool FIncluindoNota = false;
    QWidget* FPainelNota = nullptr;
    QHash<QString, TEditorCampo> FEditores;
    QStringList FObrigatoriosBanco;  // the header's columns declared not null
    TEstadoTelaCTe FEstado;
    QVector<TGradeListaCTe*> FGrades;
    bool FTeclasAba = true;
};

namespace mensagens_cte_cadastro {
inline const QString kFecharComNota =
    QString::fromUtf8("Salve ou cancele a edição da nota fiscal antes de fechar a ficha.");
inline const QString kListaClientes =
    QString::fromUtf8("Não foi possível atualizar a lista de clientes. ");
inline const QString kInformeClassificacao =
    QString::fromUtf8("Informe a classificação RTC para visualizar os valores.");
inline const QString kUmArquivo = QStringLiteral("Permitido apenas 1 arquivo por vez!");
inline const QString kInformeModeloData =
    QString::fromUtf8("Informe o modelo e a data de emissão para calcular a RTC.");
}  // namespace mensagens_cte_cadastro

}  // namespace transport
