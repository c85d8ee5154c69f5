/*
 * Shows the till movements of one terminal on one day next to a summary by payment method. Abrir
 * and AplicarPeriodo both load through the member CarregarCaixaPDV, which turns a combo box
 * position into a terminal number, fills Movimentos and Resumo and refreshes both grids. FData and
 * FIndiceCaixa hold the applied filter, while the editors may hold one not applied yet; refreshing
 * and printing use the applied values. DadosAlterados decides whether printing is enabled and runs
 * after each load and each change of the focused row.
 */
#include "finance/pdv/ui/frm_caixa_pdv.h"

#include "finance/pdv/ui/frm_venda_pdv.h"
#include "finance/reports/ui/frm_rel_caixa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace finance {

using framework::TCampoBusca;
using framework::TModoBusca;
using platform::ui::TColunaGrade;

namespace {

bool Negativo(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<platform::base::Currency>())
        return v.value<platform::base::Currency>() < platform::base::Currency();
    return v.toDouble() < 0;
}

// The colour callback keeps a reference to Tabela, so the table must live as long as the grid's
// model. Campo is copied because the caller passes a temporary.
void VermelhoQuandoNegativo(platform::ui::TGradeDados& Grade, platform::db::MemoryTable& Tabela,
                            const QString& Campo) {
    Grade.Modelo()->DefinirCorRegistro([&Tabela, Campo](int Posicao) {
        // The position is looked up at each call instead of being captured, so it follows the
        // fields the table has after a reload. A missing field or a value of zero or more yields
        // an invalid QColor, meaning no special colour.
        const int i = Tabela.FieldIndex(Campo);
        if (i >= 0 && Negativo(Tabela.ValueAt(Posicao, i)))
            return QColor(Qt::red);
        return QColor();
    });
}

void FormatarValor(platform::db::MemoryTable& t, const char* campo) {
    const int i = t.FieldIndex(QLatin1String(campo));
    if (i >= 0)
        t.FieldDefRef(i).displayFormat = QStringLiteral("##,#0.00");
}

}  // namespace

TfrmCaixaPDVManutencao::TfrmCaixaPDVManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCaixaPDVManutencao"));
    setWindowTitle(QStringLiteral("Caixa PDV"));
    for (QAction* a : {cad_Novo, cad_Editar, cad_Excluir, cad_MarcarTudo, cad_Grupo,
                       cad_GrupoContrair, cad_GrupoExpandir})
        a->setVisible(false);
    gridDados->DefinirColunas({{"CXP_TIPO", QStringLiteral("Tipo"), 90},
                               {"FIN_DESCRICAO", QStringLiteral("Finalizadora"), 160},
                               {"CXP_VALOR", QStringLiteral("Valor"), 100},
                               {"CXP_OBSERVACAO", QString::fromUtf8("Observação"), 300}});
    // Campo is a field position in Movimentos, not a grid column, so the type is recognised by
    // field name.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) {
        if (Movimentos.FieldDef(Campo).name == QLatin1String("CXP_TIPO"))
            return DescreverTipoCaixaPDV(v);
        return TextoValorPDV(v);
    });
    VermelhoQuandoNegativo(*gridDados, Movimentos, QStringLiteral("CXP_VALOR"));

    // The summary by payment method beside the movements.
    auto* corpo = new QWidget(this);
    auto* lc = new QHBoxLayout(corpo);
    lc->setContentsMargins(0, 0, 0, 0);
    // replaceWidget hands over the old layout item, which the caller must delete. This has to come
    // before gridDados joins the new layout, because that changes its parent and the original
    // layout could no longer be reached through it.
    if (QLayout* raiz = gridDados->parentWidget()->layout())
        delete raiz->replaceWidget(gridDados, corpo);
    lc->addWidget(gridDados, 1);
    auto* painel = new QFrame(corpo);
    painel->setObjectName(QStringLiteral("pnResumo"));
    auto* lp = new QVBoxLayout(painel);
    lp->setContentsMargins(4, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Resumo por finalizadora"), painel));
    gridResumo = new platform::ui::TGradeDados(Resumo, painel);
    gridResumo->setObjectName(QStringLiteral("gridResumo"));
    gridResumo->DefinirColunas({{"CXA_FINALIZADORA", QStringLiteral("Finalizadora"), 150},
                                {"CXA_VALOR", QStringLiteral("Valor"), 100}});
    VermelhoQuandoNegativo(*gridResumo, Resumo, QStringLiteral("CXA_VALOR"));
    gridResumo->Modelo()->DefinirTextoCampo(
        [](int, int, const QVariant& v) { return TextoValorPDV(v); });
    lp->addWidget(gridResumo, 1);
    painel->setMinimumWidth(280);
    lc->addWidget(painel);

    // The filter panel: the day and the terminal.
    auto* filtro = new QWidget(pnFiltros);
    filtro->setObjectName(QStringLiteral("pnFiltroCaixa"));
    auto* f = new QFormLayout(filtro);
    edDataReferencia = new platform::ui::TEditorData(filtro);
    edDataReferencia->setObjectName(QStringLiteral("edDataReferencia"));
    cbCaixa = new QComboBox(filtro);
    cbCaixa->setObjectName(QStringLiteral("cbCaixa"));
    f->addRow(QStringLiteral("Data do movimento"), edDataReferencia);
    f->addRow(QStringLiteral("Caixa"), cbCaixa);
    if (auto* l = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        l->insertWidget(0, filtro);

    men_Imprimir = new QAction(QStringLiteral("Imprimir"), this);
    men_Imprimir->setObjectName(QStringLiteral("men_Imprimir"));
    men_Imprimir->setToolTip(QStringLiteral("Imprimir movimento"));
    men_Imprimir->setStatusTip(
        QString::fromUtf8("Prepara a impressão do movimento de caixa do dia selecionado."));
    // Stays disabled until DadosAlterados finds a loaded movement to print.
    men_Imprimir->setEnabled(false);
    BarraFerramenta->addAction(men_Imprimir);
    men_Manutencao->addAction(men_Imprimir);
    // Errors are turned into a message here because an exception must not leave a slot and travel
    // through Qt's event loop.
    connect(men_Imprimir, &QAction::triggered, this, [this] {
        try {
            men_ImprimirClick();
        } catch (const std::exception& e) {
            framework::TMensagemControl::ShowAviso(QStringLiteral("Caixa PDV"),
                                                   platform::db::ErrorText(e));
        }
    });
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { DadosAlterados(); });
}

TfrmCaixaPDVManutencao::~TfrmCaixaPDVManutencao() {
    // The controller was built on a reference to this window, so it is let go while the derived
    // members still exist; the base destructor runs only after they are gone.
    AdotarControleCadastro(nullptr);
}

TfrmCaixaPDVManutencao* TfrmCaixaPDVManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmCaixaPDVManutencao>(AOwner,
                                                                                  kMenuCaixaPDV);
}

// The register rights are ignored and an empty set goes to the base. PodeExportar governs both
// exporting and printing, and is stored before the first load because DadosAlterados reads it.
void TfrmCaixaPDVManutencao::Abrir(framework::TPermissoesCadastroSimples /*Permissoes*/,
                                   bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir({}, PodeExportar);
    FPodeImprimir = PodeExportar;
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmCaixaPDVManutencao>>(*this));
    ConfigurarExportacao(QStringLiteral("Caixa PDV"), PodeExportar);
    cbCaixa->clear();
    // The text is padded to three digits, so terminal 2 reads "002", while the plain number
    // travels as item data for CarregarCaixaPDV.
    for (int terminal : ListarCaixasPDV(*FConexao))
        cbCaixa->addItem(QStringLiteral("%1").arg(terminal, 3, 10, QLatin1Char('0')), terminal);
    cbCaixa->setCurrentIndex(cbCaixa->count() > 0 ? 0 : -1);
    FData = QDate::currentDate();
    FIndiceCaixa = cbCaixa->currentIndex();
    ExibirPeriodoAplicado();
    ConfigurarBusca(QStringLiteral("Buscar por finalizadora ou observação"),
                    {TCampoBusca::Criar("FIN_DESCRICAO", QStringLiteral("Finalizadora"),
                                        TModoBusca::bmContem, {}, true)
                         .EmDestaque(),
                     TCampoBusca::Criar("CXP_OBSERVACAO", QString::fromUtf8("Observação"),
                                        TModoBusca::bmContem, {}, true)
                         .EmDestaque()},
                    true, true, {});
    // A failed first load leaves the window open with the error in its status, so the user can
    // still change the filter or refresh.
    try {
        CarregarCaixaPDV(FIndiceCaixa, FData);
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
    IndicarPeriodoAplicado(FData, FData);
}

// A position outside the list, such as -1 when there are no terminals, becomes terminal -1, for
// which no movements are loaded.
void TfrmCaixaPDVManutencao::CarregarCaixaPDV(int Indice, const QDate& Dia) {
    const int terminal =
        Indice >= 0 && Indice < cbCaixa->count() ? cbCaixa->itemData(Indice).toInt() : -1;
    // The namespace is needed: inside the class the unqualified name finds the member function
    // instead.
    finance::CarregarCaixaPDV(*FConexao, terminal, Dia, Movimentos, Resumo);
    FormatarValor(Movimentos, "CXP_VALOR");
    FormatarValor(Resumo, "CXA_VALOR");
    ReaplicarBusca();
    gridResumo->Recarregar();
    // Comes last because it looks at the record position left by the load and the reapplied
    // search.
    DadosAlterados();
}

void TfrmCaixaPDVManutencao::ExibirPeriodoAplicado() {
    edDataReferencia->DefinirData(FData);
    cbCaixa->setCurrentIndex(FIndiceCaixa);
}

void TfrmCaixaPDVManutencao::AplicarPeriodo() {
    if (edDataReferencia->Vazio())
        throw framework::EArgumentException(mensagens_pdv::kDataMovimento);
    // A missing choice is refused only when there is something to choose. With no terminals the
    // load goes on with position -1 and gives empty tables.
    if (cbCaixa->currentIndex() < 0 && cbCaixa->count() > 0)
        throw framework::EArgumentException(mensagens_pdv::kSelecioneCaixa);
    const QDate dia = edDataReferencia->Data();
    const int indice = cbCaixa->currentIndex();
    CarregarCaixaPDV(indice, dia);
    // The applied filter changes only after the load succeeded. If the load throws, refreshing and
    // printing keep the previous day and terminal.
    FData = dia;
    FIndiceCaixa = indice;
    IndicarPeriodoAplicado(FData, FData);
}

// Resets only the editors to today and the first terminal; nothing is loaded and the applied
// filter stays until AplicarPeriodo runs.
void TfrmCaixaPDVManutencao::LimparFiltrosClick() {
    edDataReferencia->DefinirData(QDate::currentDate());
    cbCaixa->setCurrentIndex(cbCaixa->count() > 0 ? 0 : -1);
}

void TfrmCaixaPDVManutencao::AtualizarClick() {
    try {
        // Reloads the applied filter, so edits not yet applied in the panel have no effect here.
        CarregarCaixaPDV(FIndiceCaixa, FData);
        ExibirEstado(QString());
    } catch (const std::exception& e) {
        ExibirEstado(platform::db::ErrorText(e));
    }
}

void TfrmCaixaPDVManutencao::DadosAlterados() {
    men_Imprimir->setEnabled(FPodeImprimir && Movimentos.Active() && !Movimentos.IsEmpty() &&
                             Movimentos.RecNo() >= 0);
}

void TfrmCaixaPDVManutencao::men_ImprimirClick() {
    // Guards direct calls, which do not pass through the disabled action.
    if (!men_Imprimir->isEnabled())
        return;
    // Passes the applied day, not the one in the editor; the terminal is not handed on.
    TfrmRelCaixaPDV::AbrirDoCaixa(this, FData);
}

}  // namespace finance
