/*
 * Runs a modal search for one firearm of a given product and hands the chosen row back to the
 * caller. Selecionar builds the window, which searches by itself the first time it is shown. Each
 * search asks FConsulta for the product's firearms and rebuilds the in-memory table Dados, which
 * feeds the grid. On acceptance SerieAtual turns the current row of Dados back into a record, so
 * it has to be read while the window still exists.
 */
#include "invoicing/editor/ui/frm_arma_busca.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {

using platform::db::FieldType;

QString TextoTipoArma(int tipo) {
    // Any value other than 1 gets the "0" text. SerieAtual recovers the number from the leading
    // digit, so that digit must stay first.
    return tipo == 1 ? QStringLiteral("1 - Uso Restrito") : QStringLiteral("0 - Uso Permitido");
}

TfrmArmaBusca::TfrmArmaBusca(int IdProduto, std::unique_ptr<IConsultaSerieArmamento> consulta,
                             QWidget* parent)
    : framework::TfrmBasicaBusca(parent), FIdProduto(IdProduto), FConsulta(std::move(consulta)) {
    setObjectName(QStringLiteral("frmArmaBusca"));
    setWindowTitle(QStringLiteral("Procurar número de série"));
    lbDescTela->setText(QStringLiteral("Procurar número de série"));
    SetTudoMaisculo(false);
    auto* barra = new QWidget(pnCorpo);
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 0, 0, 4);
    edtTermoProcura = new QLineEdit(barra);
    edtTermoProcura->setObjectName(QStringLiteral("edtTermoProcura"));
    edtTermoProcura->setPlaceholderText(QStringLiteral("Número de série"));
    edtTermoProcura->setToolTip(QStringLiteral("Número de série"));
    edtTermoProcura->setMaxLength(60);
    btProcura = new QPushButton(QStringLiteral("Buscar"), barra);
    btProcura->setObjectName(QStringLiteral("btProcura"));
    btLimparBusca = new QPushButton(QStringLiteral("Limpar busca"), barra);
    btLimparBusca->setObjectName(QStringLiteral("btLimparBusca"));
    linha->addWidget(edtTermoProcura, 1);
    linha->addWidget(btProcura);
    linha->addWidget(btLimparBusca);
    if (auto* corpo = qobject_cast<QVBoxLayout*>(pnCorpo->layout()))
        corpo->insertWidget(0, barra);
    connect(btProcura, &QPushButton::clicked, this, [this] { btProcuraClick(); });
    connect(btLimparBusca, &QPushButton::clicked, this, [this] { btLimparBuscaClick(); });
    // The order of these columns is the order in which btProcuraClick passes values to Append, so
    // both lists must change together.
    const struct {
        const char* nome;
        int tamanho;
    } campos[] = {{"TPARMA", 20}, {"NSERIE", 60}, {"CANO", 60}, {"DESCRICAO", 255}};
    for (const auto& c : campos) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(c.nome);
        f.size = c.tamanho;
        f.type = FieldType::VarChar;
        f.readOnly = true;
        Dados.AddField(f);
    }
    Dados.Open();
    gridDados->DefinirColunas({{"TPARMA", QStringLiteral("Tipo"), 140},
                               {"NSERIE", QStringLiteral("Nú. Série"), 160},
                               {"CANO", QStringLiteral("Cano"), 140},
                               {"DESCRICAO", QStringLiteral("Descrição"), 300}});
    resize(800, 440);
}

TfrmArmaBusca::~TfrmArmaBusca() = default;

void TfrmArmaBusca::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    // The first search waits for the first showing. Hiding and showing the window again keeps the
    // rows already found.
    if (!FMostrado) {
        FMostrado = true;
        btProcuraClick();
    }
}

bool TfrmArmaBusca::FormKeyDown(QKeyEvent& tecla) {
    if ((tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        tecla.modifiers() == Qt::NoModifier && focusWidget() == edtTermoProcura) {
        btProcuraClick();
        return true;
    }
    return framework::TfrmBasicaBusca::FormKeyDown(tecla);
}

// The query finishes before the table is touched, so both the success and the failure path start
// from a closed and reopened Dados. An empty search box is passed on as empty text.
void TfrmArmaBusca::btProcuraClick() {
    std::vector<TSerieArmamento> series;
    try {
        series = FConsulta->Buscar(FIdProduto, edtTermoProcura->text());
    } catch (const std::exception& e) {
        Dados.Close();
        Dados.Open();
        DadosAlterados();
        framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    Dados.Close();
    Dados.Open();
    for (const TSerieArmamento& s : series) {
        Dados.Append({TextoTipoArma(s.Tipo), s.NumeroSerie, s.Cano, s.Descricao});
        Dados.Post();
    }
    // The cursor moves to the first row before the grid is refreshed, so the table and the grid
    // selection made below agree on the current row.
    Dados.First();
    DadosAlterados();
    if (series.empty())
        edtTermoProcura->setFocus();
    else
        gridDados->Visao()->setCurrentIndex(gridDados->Visao()->model()->index(0, 0));
}

void TfrmArmaBusca::btLimparBuscaClick() {
    edtTermoProcura->clear();
    btProcuraClick();
    edtTermoProcura->setFocus();
}

// With no row selected the result is a default record, not an error.
TSerieArmamento TfrmArmaBusca::SerieAtual() const {
    TSerieArmamento s;
    if (!TemRegistroSelecionado())
        return s;
    // The table holds the display text, not the number: "1 - Uso Restrito" starts with 1 and gives
    // 1, and other text gives 0.
    s.Tipo = Dados.Value(QStringLiteral("TPARMA")).toString().startsWith(QLatin1Char('1')) ? 1 : 0;
    s.NumeroSerie = Dados.Value(QStringLiteral("NSERIE")).toString();
    s.Cano = Dados.Value(QStringLiteral("CANO")).toString();
    s.Descricao = Dados.Value(QStringLiteral("DESCRICAO")).toString();
    return s;
}

bool TfrmArmaBusca::Selecionar(int IdProduto, TSerieArmamento& Serie,
                               std::unique_ptr<IConsultaSerieArmamento> consulta,
                               const std::function<int(TfrmArmaBusca&)>& exibir) {
    // Clearing the output first keeps an earlier choice of the caller from surviving a cancelled
    // search.
    Serie = TSerieArmamento();
    if (!consulta)
        consulta = std::make_unique<TConsultaSerieArmamentoFireDAC>();
    TfrmArmaBusca janela(IdProduto, std::move(consulta));
    const int r = exibir ? exibir(janela) : janela.exec();
    // Accepting the dialog without a selected row counts as a cancel.
    if (r != QDialog::Accepted || !janela.TemRegistroSelecionado())
        return false;
    Serie = janela.SerieAtual();
    return true;
}

}  // namespace invoicing
