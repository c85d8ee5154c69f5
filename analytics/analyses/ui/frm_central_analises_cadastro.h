#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <initializer_list>

#include "analytics/analyses/core/visoes_analise.h"
#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "platform/ui/modelo_tabela_memoria.h"

class QVBoxLayout;

namespace analytics {

// "Visão de análise": the register tab in which a view or a panel is created or changed. It
// turns a view into controls and reads them back (Ler), an edit not yet applied included; it
// never validates, saves or runs anything itself: the list window wires Save, Cancel and
// "Executar prévia".
class TfrmCentralAnalisesCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmCentralAnalisesCadastro(QWidget* parent = nullptr);

    // Fills the tab; raises the catalogue's "Campo desconhecido no conjunto %s: %s." for a
    // filter on a field the dataset lacks.
    void Abrir(const TVisaoAnalise& Visao, const TPermissoesAnalise& Permissoes,
               const QVector<TItemBibliotecaAnalise>& Biblioteca);
    TVisaoAnalise Ler() const;
    // While a save's outcome is unknown the body is disabled and the buttons read "Conferir"
    // and "Encerrar sem confirmar".
    void OperacaoPendente(bool Pendente);

    QLineEdit* edNome = nullptr;
    QLineEdit* edPasta = nullptr;
    QLineEdit* edDescricao = nullptr;
    QPushButton* btPrevia = nullptr;
    QTabWidget* pgEditor = nullptr;
    QWidget* tabCampos = nullptr;
    QWidget* tabFiltros = nullptr;
    QWidget* tabFormulas = nullptr;
    QWidget* tabPainel = nullptr;
    // "Definição"
    QComboBox* cbConjunto = nullptr;
    QComboBox* cbFormato = nullptr;
    QComboBox* cbLinha1 = nullptr;
    QComboBox* cbLinha2 = nullptr;
    QComboBox* cbLinha3 = nullptr;
    QComboBox* cbColuna = nullptr;
    QComboBox* cbColuna2 = nullptr;
    QComboBox* cbColuna3 = nullptr;
    QListWidget* lsMedidas = nullptr;
    QLabel* lbPeriodo = nullptr;
    QComboBox* cbPeriodo = nullptr;
    QDateEdit* edInicio = nullptr;
    QDateEdit* edFim = nullptr;
    QComboBox* cbOrdem = nullptr;
    QSpinBox* edLimite = nullptr;
    QCheckBox* ckDecrescente = nullptr;
    QLabel* lbReferencia = nullptr;
    // "Filtros e parâmetros"
    QComboBox* cbCampoFiltro = nullptr;
    QComboBox* cbOperador = nullptr;
    QLineEdit* edValorFiltro = nullptr;
    QCheckBox* ckPerguntar = nullptr;
    QPushButton* btAdicionarFiltro = nullptr;
    QPushButton* btRemoverFiltro = nullptr;
    QPushButton* btEditarFiltro = nullptr;
    QPushButton* btCancelarFiltro = nullptr;
    QTableView* gridFiltros = nullptr;
    // "Medidas calculadas"
    QLineEdit* edFormulaNome = nullptr;
    QCheckBox* ckPercentual = nullptr;
    QPlainTextEdit* edExpressao = nullptr;
    QPushButton* btAdicionarFormula = nullptr;
    QPushButton* btRemoverFormula = nullptr;
    QPushButton* btEditarFormula = nullptr;
    QPushButton* btCancelarFormula = nullptr;
    QComboBox* cbCampoFormula = nullptr;
    QPushButton* btInserirCampo = nullptr;
    QTableView* gridFormulas = nullptr;
    // "Visões do painel"
    QComboBox* cbVisaoPainel = nullptr;
    QCheckBox* ckSeguePeriodo = nullptr;
    QPushButton* btAdicionarBloco = nullptr;
    QPushButton* btRemoverBloco = nullptr;
    QPushButton* btEditarBloco = nullptr;
    QPushButton* btCancelarBloco = nullptr;
    QPushButton* btSubirBloco = nullptr;
    QPushButton* btDescerBloco = nullptr;
    QTableView* gridBlocos = nullptr;

    platform::db::MemoryTable Filtros;
    platform::db::MemoryTable Formulas;
    platform::db::MemoryTable Blocos;

public slots:
    void ConjuntoAlterado();
    void PeriodoAlterado();
    void AdicionarFiltroClick();
    void EditarFiltroClick();
    void CancelarFiltroClick();
    void RemoverFiltroClick();
    void AdicionarFormulaClick();
    void EditarFormulaClick();
    void CancelarFormulaClick();
    void InserirCampoFormulaClick();
    void RemoverFormulaClick();
    void AdicionarBlocoClick();
    void EditarBlocoClick();
    void CancelarBlocoClick();
    void SubirBlocoClick();
    void DescerBlocoClick();
    void RemoverBlocoClick();

private:
    void MontarDefinicao(QWidget* Pagina);
    void MontarFiltros(QWidget* Pagina);
    void MontarFormulas(QWidget* Pagina);
    void MontarPainel(QWidget* Pagina);
    // One button of a page's command row: the member it fills, its name, caption and command.
    struct TBotaoPagina {
        QPushButton* TfrmCentralAnalisesCadastro::*Botao;
        const char* Nome;
        const char* Texto;
        void (TfrmCentralAnalisesCadastro::*Clique)();
    };
    // A page's row of command buttons (left-aligned), each connected to its command.
    void LinhaBotoes(QWidget* Pagina, QVBoxLayout* V, std::initializer_list<TBotaoPagina> Botoes);
    // A page's wrapped help text and, under it, its grid over the table with the given columns.
    QTableView* GradeComAjuda(QWidget* Pagina, QVBoxLayout* V, const char* Ajuda, const char* Nome,
                              platform::db::MemoryTable& Dados,
                              platform::ui::TModeloTabelaMemoria*& Modelo,
                              const QVector<platform::ui::TColunaGrade>& Colunas);
    void DefinirTabelas();
    QString ConjuntoSelecionado() const;
    QVector<QComboBox*> ListasGrupos() const;
    void CarregarDefinicao(const TDefinicaoAnalise& Definicao);
    void CarregarListas(const TDefinicaoAnalise& Definicao);
    void CarregarMedidas(const QStringList& Selecionadas);
    QStringList MedidasSelecionadas() const;
    void AtualizarBotoes();
    void RecarregarGrades();
    // The table position of the grid's current row; -1 without one.
    int LinhaAtual(const QTableView* Grade, const platform::ui::TModeloTabelaMemoria* Modelo) const;
    void FocarLinha(QTableView* Grade, int Posicao);
    void RenumerarBlocos();
    void TrocarBlocos(int A, int B);
    void EncerrarFiltro();
    void EncerrarFormula();

    TVisaoAnalise FOriginal;
    TPermissoesAnalise FPermissoes;
    QStringList FConjuntos;
    QStringList FGrupos;        // entry 0: "" for "Nenhum"
    QStringList FCamposFiltro;  // the group fields without "Nenhum"
    QStringList FMedidas;
    QStringList FOrdem;
    QVector<TItemBibliotecaAnalise> FVisoes;
    QVector<qint64> FVisoesPainel;  // the ids in the order of cbVisaoPainel
    bool FCarregando = false;
    int FFiltroEdicao = 0;  // 1-based row being edited
    int FBlocoEdicao = 0;
    QString FFormulaEdicao;
    QStringList FCodigosFormulasUsados;
    QStringList FCamposFormula;
    platform::ui::TModeloTabelaMemoria* FModeloFiltros = nullptr;
    platform::ui::TModeloTabelaMemoria* FModeloFormulas = nullptr;
    platform::ui::TModeloTabelaMemoria* FModeloBlocos = nullptr;
};

}  // namespace analytics
