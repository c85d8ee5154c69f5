/*
 * Builds the filter tab for the listing of mechanical service orders and turns its widgets into a
 * report. The constructor lays out the fields, loads the customer and mechanic lists through
 * FConsulta and sets the dates to the current month. On generation, CriarRelatorio takes a
 * snapshot of the widgets with Filtro, runs the same FConsulta with it and hands the rows to
 * FRelatorios. Radio button ids are cast straight to enums, so the order of the captions must
 * match the order of the enum values.
 */
#include "serviceorders/reports/ui/frm_listagem_os_mecanica.h"

#include "platform/db/memory_table.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace serviceorders {

namespace {

// Copies the people into a temporary two-column table, the form in which the lookup is loaded.
// Each row's values must follow the order in which the columns were added: code, then name.
void Preencher(registrations::TLookupCodigo* Combo,
               const QVector<TPessoaListagemOSMecanica>& Pessoas) {
    platform::db::MemoryTable t;
    platform::db::MemoryField f;
    f.name = QStringLiteral("CODIGO");
    f.type = platform::db::FieldType::Integer;
    t.AddField(f);
    f.name = QStringLiteral("DESCRICAO");
    f.type = platform::db::FieldType::VarChar;
    t.AddField(f);
    t.Open();
    for (const TPessoaListagemOSMecanica& p : Pessoas)
        t.Append({p.Codigo, p.Nome});
    Combo->Carregar(t);
}

// Makes a titled box of radio buttons whose ids are their positions in Itens, and checks the
// first. Itens must not be empty, or button(0) would be null. The group only tracks the choice;
// the box does the drawing, and Pai owns both.
QButtonGroup* Radios(QWidget* Pai, QVBoxLayout* Layout, const char* Titulo,
                     const QStringList& Itens) {
    auto* caixa = new QGroupBox(QString::fromUtf8(Titulo), Pai);
    auto* l = new QVBoxLayout(caixa);
    auto* grupo = new QButtonGroup(Pai);
    for (int n = 0; n < Itens.size(); ++n) {
        auto* r = new QRadioButton(Itens[n], caixa);
        grupo->addButton(r, n);
        l->addWidget(r);
    }
    grupo->button(0)->setChecked(true);
    Layout->addWidget(caixa);
    return grupo;
}

}  // namespace

// The query object is created in the initializer list because the body already uses it to fill the
// two lookups.
TfrmListagemOSMecanica::TfrmListagemOSMecanica(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaRelatorioAba(parent),
      FConsulta(std::make_unique<TConsultaListagemOSMecanicaFireDAC>(Definicao)) {
    setObjectName(QStringLiteral("frmListagemOSMecanica"));
    setWindowTitle(QString::fromUtf8("Listagem de OS mecânicas"));
    auto* l = new QVBoxLayout(CamposFiltros);
    auto* datas = new QFormLayout;
    edDataIni = new platform::ui::TEditorData(CamposFiltros);
    edDataIni->setObjectName(QStringLiteral("edDataIni"));
    edDataFim = new platform::ui::TEditorData(CamposFiltros);
    edDataFim->setObjectName(QStringLiteral("edDataFim"));
    datas->addRow(QStringLiteral("Data inicial"), edDataIni);
    datas->addRow(QStringLiteral("Data final"), edDataFim);
    l->addLayout(datas);
    // Ids 0 to 2 in this order become TPeriodoOSMecanica in Filtro; moving a caption would
    // silently change the date being filtered.
    edtPeriodo = Radios(
        CamposFiltros, l, "Tipo de período",
        {QStringLiteral("Entrada"), QStringLiteral("Entrega"), QStringLiteral("Fechamento")});
    // Ids 0 to 4 become TSituacaoOSMecanica in the same way: "Fechadas" is 2.
    edtSituacao =
        Radios(CamposFiltros, l, "Situação",
               {QStringLiteral("Todas"), QStringLiteral("Abertas"), QStringLiteral("Fechadas"),
                QStringLiteral("Entregues"), QStringLiteral("Canceladas")});
    auto* pessoas = new QFormLayout;
    cbCliente = new registrations::TLookupCodigo(CamposFiltros);
    cbCliente->setObjectName(QStringLiteral("cbCliente"));
    cbMecanico = new registrations::TLookupCodigo(CamposFiltros);
    cbMecanico->setObjectName(QStringLiteral("cbMecanico"));
    // Sends the lookups' events through eventFilter below, which is what lets Esc clear them.
    cbCliente->installEventFilter(this);
    cbMecanico->installEventFilter(this);
    pessoas->addRow(QStringLiteral("Cliente"), cbCliente);
    pessoas->addRow(QString::fromUtf8("Mecânico"), cbMecanico);
    l->addLayout(pessoas);
    auto* itens = new QGroupBox(QStringLiteral("Detalhar itens"), CamposFiltros);
    auto* il = new QVBoxLayout(itens);
    const auto caixa = [&](const char* nome, const char* texto) {
        auto* c = new QCheckBox(QString::fromUtf8(texto), itens);
        c->setObjectName(QString::fromLatin1(nome));
        il->addWidget(c);
        return c;
    };
    ckMercadoria = caixa("ckMercadoria", "Mercadorias");
    ckMercadoriaTerceiro = caixa("ckMercadoriaTerceiro", "Mercadorias de terceiros");
    ckServico = caixa("ckServico", "Serviços");
    ckServicoTerceiro = caixa("ckServicoTerceiro", "Serviços de terceiros");
    l->addWidget(itens);
    l->addStretch();

    // The lists are read once, when the tab is built, so people registered later don't show up in
    // a tab that is already open.
    Preencher(cbCliente, FConsulta->ListarClientes());
    Preencher(cbMecanico, FConsulta->ListarMecanicos());
    const QDate hoje = QDate::currentDate();
    edDataIni->DefinirData(QDate(hoje.year(), hoje.month(), 1));
    // The number of days in the month is its last day, so February ends on 28 or 29 as the year
    // requires.
    edDataFim->DefinirData(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
}

// Esc on a lookup with a choice goes back to row 0 and is consumed, so nothing else reacts to that
// key press. With row 0 already current, Esc passes to the base class like any other event.
bool TfrmListagemOSMecanica::eventFilter(QObject* Objeto, QEvent* Evento) {
    if ((Objeto == cbCliente || Objeto == cbMecanico) && Evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Escape) {
        auto* c = static_cast<registrations::TLookupCodigo*>(Objeto);
        if (c->currentIndex() > 0) {
            c->setCurrentIndex(0);
            return true;
        }
    }
    return framework::TfrmBasicaRelatorioAba::eventFilter(Objeto, Evento);
}

// Reads the widgets without changing them. A date that isn't valid leaves its field at the
// filter's default value.
TFiltroListagemOSMecanica TfrmListagemOSMecanica::Filtro() const {
    TFiltroListagemOSMecanica f;
    if (edDataIni->Data().isValid())
        f.Inicio = platform::base::DateToTDateTime(edDataIni->Data());
    if (edDataFim->Data().isValid())
        f.Fim = platform::base::DateToTDateTime(edDataFim->Data());
    // checkedId is -1 when no button is checked; qMax turns that into 0, the first option.
    f.Periodo = TPeriodoOSMecanica(qMax(0, edtPeriodo->checkedId()));
    f.Situacao = TSituacaoOSMecanica(qMax(0, edtSituacao->checkedId()));
    f.Cliente = cbCliente->CodigoInteiro();
    f.Mecanico = cbMecanico->CodigoInteiro();
    // Each checked box adds its type to the set. With none checked the set stays empty, which
    // means the plain listing.
    if (ckMercadoria->isChecked())
        f.TiposItem.insert(TTipoItemOSMecanica::imMercadoria);
    if (ckMercadoriaTerceiro->isChecked())
        f.TiposItem.insert(TTipoItemOSMecanica::imMercadoriaTerceiro);
    if (ckServico->isChecked())
        f.TiposItem.insert(TTipoItemOSMecanica::imServico);
    if (ckServicoTerceiro->isChecked())
        f.TiposItem.insert(TTipoItemOSMecanica::imServicoTerceiro);
    return f;
}

// The item types are used twice: within the filter for the query, and again by Carregar together
// with the rows.
framework::TRelatorioPtr TfrmListagemOSMecanica::CriarRelatorio() {
    const TFiltroListagemOSMecanica f = Filtro();
    TDadosListagemOSMecanica dados;
    ExecutarConsulta(*FConsulta, f, dados);
    return FRelatorios.Carregar(dados, f.TiposItem);
}

}  // namespace serviceorders
