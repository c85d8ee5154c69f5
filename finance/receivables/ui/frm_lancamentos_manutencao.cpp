/*
 * Carries the behaviour that list windows of entries share: it turns the focused row into a code,
 * keeps that code across a reload, confirms deletions, builds the period row of the filter and
 * colours the rows. Commands start from CodigoFocado, where 0 means no row, and end in Recarregar,
 * which the derived window supplies. MontarPeriodo has to run before any other period method,
 * since they use the three editors it creates. When a cell is painted, the delegate maps the grid
 * row to a record and asks CorLinha for its colour.
 */
#include "finance/receivables/ui/frm_lancamentos_manutencao.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/date_time.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace finance {

using framework::TMensagemControl;

TfrmLancamentosManutencao::TfrmLancamentosManutencao(QWidget* parent, QString ColunaCodigo,
                                                     QString ColunaSituacao)
    : framework::TfrmBasicaManutencao(parent),
      FColunaCodigo(std::move(ColunaCodigo)),
      FColunaSituacao(std::move(ColunaSituacao)) {}

QString TfrmLancamentosManutencao::OrientacaoFechamento() const {
    return framework::kOrientacaoFechamentoPadrao;
}

void TfrmLancamentosManutencao::AtualizarClick() {
    if (TMensagemControl::ShowConfirmacaoComTitulo(QStringLiteral("Atualizar"),
                                                   QStringLiteral("Deseja atualizar os dados?")) ==
        framework::mrYes)
        Recarregar();
}

qint64 TfrmLancamentosManutencao::CodigoFocado() const {
    if (!Lista.Active() || Lista.IsEmpty() || Lista.RecNo() < 0)
        return 0;
    return Lista.Value(FColunaCodigo).toLongLong();
}

// Posicao is a record position in Lista, not a grid row. Outside 0..RecordCount()-1 the result is
// an invalid QColor, which the delegate takes as "keep the normal colour".
QColor TfrmLancamentosManutencao::CorLinha(int Posicao) const {
    if (Posicao < 0 || Posicao >= Lista.RecordCount())
        return {};
    const QString s = VariantParaTexto(Lista.ValueAt(Posicao, Lista.FieldIndex(FColunaSituacao)));
    if (s == QLatin1String("L"))
        return QColor(0x17, 0x64, 0x47);
    return CorOutraSituacao(Posicao, s);
}

void TfrmLancamentosManutencao::LimparFiltrosClick() {
    framework::TfrmBasicaManutencao::LimparFiltrosClick();
    LimparControles();
}

// With code 57 focused, 0 gives 57 and 80 gives 80. Ask before ExibirLista replaces Lista, because
// the focused code is read from the old rows.
qint64 TfrmLancamentosManutencao::CodigoParaRecarregar(qint64 Posicionar) const {
    return Posicionar != 0 ? Posicionar : CodigoFocado();
}

void TfrmLancamentosManutencao::ExibirLista(const platform::db::MemoryTable& Tabela,
                                            qint64 Codigo) {
    Lista = Tabela;
    // The search runs on the new rows before the position is set, and the grid is refreshed last,
    // once both are settled.
    ReaplicarBusca();
    if (Codigo != 0)
        Lista.Locate({FColunaCodigo}, {Codigo});
    gridDados->Recarregar();
}

QString TfrmLancamentosManutencao::SituacaoAtual() const {
    return VariantParaTexto(Lista.Value(FColunaSituacao));
}

qint64 TfrmLancamentosManutencao::CodigoParaEditar() const {
    const qint64 codigo = CodigoFocado();
    // Zero or one selected row passes, so focus alone is enough to edit.
    if (!PodeFechar() || !cad_Editar->isEnabled() || gridDados->QuantidadeSelecionada() > 1)
        return 0;
    return codigo;
}

void TfrmLancamentosManutencao::ExcluirFocado(const QString& Pergunta,
                                              const std::function<bool(qint64)>& Excluir,
                                              const QString& NaoAberto) {
    // Taken before the question is asked, so the entry deleted is the one focused when the command
    // started.
    const qint64 codigo = CodigoFocado();
    if (!PodeFechar() || !cad_Excluir->isEnabled() || codigo == 0 ||
        gridDados->QuantidadeSelecionada() > 1)
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(QStringLiteral("Excluir"), Pergunta,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // A false result leaves by exception, so the list is not reloaded in that case.
    if (!Excluir(codigo))
        throw platform::db::DbError(NaoAberto);
    Recarregar();
}

// The same QAction goes to the toolbar and the menu, so enabling or disabling it once changes
// both. The window is its parent and deletes it.
QAction* TfrmLancamentosManutencao::NovaAcao(const char* Nome, const QString& Texto,
                                             const QString& Dica) {
    auto* a = new QAction(Texto, this);
    a->setObjectName(QString::fromLatin1(Nome));
    a->setToolTip(Texto);
    a->setStatusTip(Dica);
    a->setEnabled(false);
    BarraFerramenta->addAction(a);
    men_Manutencao->addAction(a);
    return a;
}

// Qt does not support exceptions leaving a slot, so they are turned into a message here. With the
// window as context, the connection ends when the window is destroyed.
void TfrmLancamentosManutencao::LigarComAviso(QAction* Acao, std::function<void()> Executar) {
    connect(Acao, &QAction::triggered, this, [Executar = std::move(Executar)] {
        try {
            Executar();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
}

// Qt's default tab order follows creation order, so Tab walks from the selector to the start and
// then the end date.
void TfrmLancamentosManutencao::MontarPeriodo(QWidget* Filtro, const char* NomeTipo,
                                              const QStringList& Tipos, const char* NomeInicio,
                                              const char* NomeFim) {
    FTipoData = new QComboBox(Filtro);
    FTipoData->setObjectName(QString::fromLatin1(NomeTipo));
    // The position in Tipos becomes the filter's CampoData through a cast in LerPeriodo, so the
    // order of the texts must match that type's values.
    FTipoData->addItems(Tipos);
    FInicio = new platform::ui::TEditorData(Filtro);
    FInicio->setObjectName(QString::fromLatin1(NomeInicio));
    FFim = new platform::ui::TEditorData(Filtro);
    FFim->setObjectName(QString::fromLatin1(NomeFim));
}

void TfrmLancamentosManutencao::PosicionarPeriodo(QGridLayout* Grade, int Linha) {
    QWidget* filtro = Grade->parentWidget();
    Grade->addWidget(new QLabel(QStringLiteral("Datas :"), filtro), Linha, 0);
    Grade->addWidget(FTipoData, Linha, 1);
    Grade->addWidget(FInicio, Linha, 2);
    Grade->addWidget(new QLabel(QString::fromUtf8("até"), filtro), Linha, 3);
    Grade->addWidget(FFim, Linha, 4);
}

void TfrmLancamentosManutencao::InstalarFiltro(QWidget* Filtro) {
    // If the panel's layout is not a QVBoxLayout, nothing is inserted and no error is raised.
    if (auto* l = qobject_cast<QVBoxLayout*>(pnFiltros->layout()))
        l->insertWidget(0, Filtro);
}

void TfrmLancamentosManutencao::PeriodoPadrao() {
    FTipoData->setCurrentIndex(0);
    // Read once, so that both dates derive from the same day even around midnight.
    const QDate hoje = QDate::currentDate();
    FFim->DefinirData(hoje);
    FInicio->DefinirData(platform::base::TDateTimeToDate(
        framework::InicioPeriodoPadrao(platform::base::DateToTDateTime(hoje))));
}

// Gives -1 when nothing is selected, and LerPeriodo then leaves CampoData as it was. The header
// only forward-declares the editor types, so its templates reach them through this method,
// LerDatas and ExibirDatas.
int TfrmLancamentosManutencao::IndiceTipoData() const {
    return FTipoData->currentIndex();
}

void TfrmLancamentosManutencao::LerDatas(QDate& Inicio, QDate& Fim) const {
    Inicio = FInicio->Data();
    Fim = FFim->Data();
}

void TfrmLancamentosManutencao::ExibirDatas(int Campo, const QDate& Inicio, const QDate& Fim) {
    FTipoData->setCurrentIndex(Campo);
    FInicio->DefinirData(Inicio);
    FFim->DefinirData(Fim);
}

TDelegadoLancamentos::TDelegadoLancamentos(TfrmLancamentosManutencao& Janela, TTexto Texto)
    : QStyledItemDelegate(&Janela), FJanela(Janela), FTexto(std::move(Texto)) {}

void TDelegadoLancamentos::initStyleOption(QStyleOptionViewItem* Opcao,
                                           const QModelIndex& Indice) const {
    QStyledItemDelegate::initStyleOption(Opcao, Indice);
    const auto* modelo = FJanela.gridDados->Modelo();
    const int registro = modelo ? modelo->PosicaoTabela(Indice.row()) : -1;
    if (registro < 0)
        return;
    // No value keeps the text set by the base class, while an empty string blanks the cell.
    if (const std::optional<QString> texto = FTexto(Indice.column(), Indice.data(Qt::DisplayRole)))
        Opcao->text = *texto;
    const QColor cor = FJanela.CorLinha(registro);
    // Only the Text role changes; selected rows are normally drawn with HighlightedText and so
    // keep their selection colour.
    if (cor.isValid())
        Opcao->palette.setColor(QPalette::Text, cor);
}

}  // namespace finance
