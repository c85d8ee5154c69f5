/*
 * Lets the user pick one issued CT-e from a list and hands back its key and emission date. The
 * constructor builds the search bar, opens an in-memory table and sets the period to one month,
 * and the first show runs a search. Buscar turns the box and the two dates into a filter, runs the
 * injected query and refills the table behind the grid. Confirming copies the selected row into
 * FCTe, which BuscarCTeParaComplementar reads only after the dialog was accepted.
 */
#include "transport/cte/editor/ui/frm_cte_complementar_busca.h"

#include "framework/messages/core/mensagem_control.h"
#include "invoicing/editor/core/termo_busca_documento.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace transport {

using framework::TMensagemControl;
using platform::db::FieldType;
using namespace mensagens_busca_cte;

TfrmCTeComplementarBusca::TfrmCTeComplementarBusca(bool SomenteAnulados,
                                                   std::unique_ptr<IConsultaBuscaCTe> Consulta,
                                                   const QDate& Hoje, QWidget* parent)
    : framework::TfrmBasicaBusca(parent),
      FConsulta(std::move(Consulta)),
      FSomenteAnulados(SomenteAnulados) {
    setObjectName(QStringLiteral("frmCTeComplementarBusca"));
    setWindowTitle(QStringLiteral("Procurar por CT-e emitido"));
    lbDescTela->setText(QStringLiteral("Procurar por CT-e emitido"));
    SetTudoMaisculo(false);
    auto* barra = new QWidget(pnCorpo);
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 0, 4);
    edBusca = new QLineEdit(barra);
    edBusca->setObjectName(QStringLiteral("edBusca"));
    edBusca->setPlaceholderText(QString::fromUtf8("Número ou chave de acesso"));
    btBuscar = new QPushButton(QStringLiteral("Buscar"), barra);
    btBuscar->setObjectName(QStringLiteral("btBuscar"));
    btBuscar->setToolTip(QStringLiteral("Buscar"));
    btBuscar->setStatusTip(QStringLiteral("Pesquisa os registros pelo texto informado."));
    btLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), barra);
    btLimparBusca->setObjectName(QStringLiteral("btLimparBusca"));
    btLimparBusca->setToolTip(QStringLiteral("Limpar busca"));
    btLimparBusca->setStatusTip(QStringLiteral("Apaga o texto informado no campo de busca."));
    linha->addWidget(edBusca, 1);
    linha->addWidget(btBuscar);
    linha->addWidget(btLimparBusca);
    linha->addSpacing(12);
    linha->addWidget(new QLabel(QString::fromUtf8("Data Emissão de :"), barra));
    edInicio = new platform::ui::TEditorData(barra);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    linha->addWidget(edInicio);
    linha->addWidget(new QLabel(QString::fromUtf8("até"), barra));
    edFim = new platform::ui::TEditorData(barra);
    edFim->setObjectName(QStringLiteral("edFim"));
    linha->addWidget(edFim);
    // The bar is placed only when the body has a vertical layout; index 0 puts it above whatever
    // that layout already holds.
    if (auto* corpo = qobject_cast<QVBoxLayout*>(pnCorpo->layout()))
        corpo->insertWidget(0, barra);
    connect(btBuscar, &QPushButton::clicked, this, [this] { btBuscarClick(); });
    connect(btLimparBusca, &QPushButton::clicked, this, [this] { btLimparBuscaClick(); });

    const struct {
        const char* nome;
        FieldType tipo;
        const char* formato;
    } campos[] = {{"ID_CTE", FieldType::Integer, "000000000"},
                  {"ID_CTE_SERIE", FieldType::Integer, "000"},
                  {"DT_EMISSAO", FieldType::Date, ""},
                  {"AUT_CHAVE", FieldType::VarChar, ""},
                  {"VL_TOTAL_PRETACAO_SERVICO", FieldType::Numeric, ",0.00"}};
    // The order of campos is also the order of the values Buscar passes to Dados.Append, so a
    // field added or moved here must be added or moved there too.
    for (const auto& c : campos) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(c.nome);
        f.type = c.tipo;
        f.size = f.name == QLatin1String("AUT_CHAVE") ? 44 : 0;
        f.displayFormat = QString::fromLatin1(c.formato);
        f.readOnly = true;
        Dados.AddField(f);
    }
    Dados.Open();
    gridDados->DefinirColunas(
        {{"ID_CTE", QString::fromUtf8("Número"), 90},
         {"ID_CTE_SERIE", QString::fromUtf8("Série"), 60},
         {"DT_EMISSAO", QString::fromUtf8("Emissão"), 90},
         {"AUT_CHAVE", QStringLiteral("Chave de Acesso"), 330},
         {"VL_TOTAL_PRETACAO_SERVICO", QString::fromUtf8("Valor Total Serviço"), 130}});
    // The current month.
    const QDate inicio(Hoje.year(), Hoje.month(), 1);
    edInicio->DefinirData(inicio);
    // Going to the first of the next month and back one day avoids any month-length table:
    // 2027-02-01 becomes 2027-03-01 and then 2027-02-28.
    edFim->DefinirData(inicio.addMonths(1).addDays(-1));
    resize(860, 460);
}

TfrmCTeComplementarBusca::~TfrmCTeComplementarBusca() = default;

void TfrmCTeComplementarBusca::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    // A show event comes again when a hidden window is shown; the flag keeps that from replacing
    // the user's current results and moving the focus.
    if (!FMostrado) {
        FMostrado = true;
        Buscar(false);
        edBusca->setFocus();
    }
}

bool TfrmCTeComplementarBusca::FormKeyDown(QKeyEvent& tecla) {
    // Return in the search box means search, and returning true keeps the key from the base form.
    // With the focus elsewhere the base form decides.
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        tecla.modifiers() == Qt::NoModifier && focusWidget() == edBusca) {
        btBuscarClick();
        return true;
    }
    return framework::TfrmBasicaBusca::FormKeyDown(tecla);
}

void TfrmCTeComplementarBusca::btBuscarClick() {
    Buscar(true);
}

void TfrmCTeComplementarBusca::btLimparBuscaClick() {
    edBusca->clear();
    // The dates stay as they are, so this lists the chosen period again, without a notice if it is
    // empty.
    Buscar(false);
    edBusca->setFocus();
}

bool TfrmCTeComplementarBusca::Buscar(bool Avisar) {
    TFiltroBuscaCTe filtro;
    // Fills the number or the key from the text. Empty text is accepted and leaves the period as
    // the main criterion. A refusal returns before the table and FUltimoFiltro are touched, so the
    // earlier rows stay listed.
    if (!invoicing::InterpretarTermoBuscaDocumento(edBusca->text(), filtro.Numero, filtro.Chave)) {
        TMensagemControl::ShowAviso(kTituloDocumento, kNumeroOuChave);
        edBusca->setFocus();
        return false;
    }
    filtro.Inicio = edInicio->Data();
    filtro.Fim = edFim->Data();
    // A cleared date editor gives an invalid date and is refused here. Equal dates pass, so a
    // single day can be searched.
    if (!filtro.Inicio.isValid() || !filtro.Fim.isValid() || filtro.Inicio > filtro.Fim) {
        TMensagemControl::ShowAviso(kTituloDocumento, kPeriodoInvalido);
        return false;
    }
    filtro.SomenteAnulados = FSomenteAnulados;
    // Kept before the query runs, so UltimoFiltro also tells what was asked when the query fails.
    FUltimoFiltro = filtro;
    std::vector<TRegistroBuscaCTe> registros;
    try {
        registros = FConsulta->Buscar(filtro);
    } catch (const std::exception& e) {
        // The rows of the previous search must not stay selectable under a filter they do not
        // answer to. The table remains closed until a later search succeeds.
        Dados.Close();
        DadosAlterados();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    // Closing and reopening empties the table; the new rows are already complete in registros at
    // this point.
    Dados.Close();
    Dados.Open();
    for (const TRegistroBuscaCTe& r : registros) {
        Dados.Append({r.Numero, r.Serie, r.Emissao, r.Chave, r.Valor});
        Dados.Post();
    }
    Dados.First();
    DadosAlterados();
    // Row 0 exists only when something was found. Selecting it lets the user confirm at once, in
    // step with the First above.
    if (!registros.empty())
        gridDados->Visao()->setCurrentIndex(gridDados->Visao()->model()->index(0, 0));
    if (Avisar && registros.empty())
        TMensagemControl::ShowInformacao(kTituloDocumento, kNenhumDocumento);
    // An empty result still counts as a successful search; false is kept for refusals and failed
    // queries.
    return true;
}

void TfrmCTeComplementarBusca::btConfirmaClick() {
    if (!TemRegistroSelecionado())
        return;
    const QString chave = Dados.Value(QStringLiteral("AUT_CHAVE")).toString().trimmed();
    // The key is what the caller needs for the reference, so a row without one is refused. The
    // dialog stays open and FCTe is left unchanged.
    if (chave.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloCTe, kSemChave);
        return;
    }
    FCTe.chCte = chave;
    // The table field holds a date only, so the time of emission is lost and the start of that day
    // is returned.
    FCTe.dtEmi = Dados.Value(QStringLiteral("DT_EMISSAO")).toDate().startOfDay();
    // Called last because it closes the dialog, and the caller reads FCTe right after that.
    framework::TfrmBasicaBusca::btConfirmaClick();
}

TinfCTE TfrmCTeComplementarBusca::BuscarCTeParaComplementar(
    bool AconsultarSomenteAnulados, std::unique_ptr<IConsultaBuscaCTe> Consulta,
    const std::function<int(TfrmCTeComplementarBusca&)>& exibir) {
    if (!Consulta)
        Consulta = std::make_unique<TConsultaBuscaCTeFireDAC>();
    TfrmCTeComplementarBusca janela(AconsultarSomenteAnulados, std::move(Consulta));
    const int r = exibir ? exibir(janela) : janela.exec();
    if (r != QDialog::Accepted)
        return {};
    // Returned by value: CTe() refers to a member of janela, which is destroyed on leaving.
    return janela.CTe();
}

}  // namespace transport
