/*
 * Searches notes by number or access key and, for a return or complement, also by customer
 * document or name, then returns the key, state, number and series of the selected row. Filters
 * exist twice: the panel widgets hold what is being edited, while the Aplicado fields hold what
 * searches use. btAplicarClick moves the first into the second, and btFiltrosClick does the
 * reverse when the panel opens. The first display and later searches go through Buscar, which
 * reads the applied fields plus the typed term and refills Dados, from which ResultadoAtual takes
 * its answer.
 */
#include "invoicing/editor/ui/frm_nfsaida_procura_nota_referenciada.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dfe/util/core/dfe_util.h"
#include "framework/messages/core/mensagem_control.h"
#include "invoicing/editor/core/termo_busca_documento.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/grade_dados.h"

namespace invoicing {

using framework::TMensagemControl;
using platform::db::FieldType;

namespace {

const QString kTitulo = QStringLiteral("Procurar nota referenciada");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// Digits, blanks, "-", "." and "/" only, with 11 or 14 digits: a CPF or CNPJ.
QString DocumentoDigitado(const QString& texto) {
    QString digitos;
    for (const QChar c : texto) {
        if (c.isDigit())
            digitos += c;
        else if (!c.isSpace() && c != QLatin1Char('-') && c != QLatin1Char('.') &&
                 c != QLatin1Char('/'))
            return QString();
    }
    // Only the digit count is tested, not the check digits. Eleven digits with dots and a dash
    // come back bare, while 12345 gives an empty string, which Buscar takes as "not a document".
    return digitos.size() == 11 || digitos.size() == 14 ? digitos : QString();
}

// Separates a customer name from a mistyped number: one letter anywhere is enough, so "Padaria 12"
// counts as a name and "12-34" does not.
bool TemLetra(const QString& texto) {
    for (const QChar c : texto)
        if (c.isLetter())
            return true;
    return false;
}

}  // namespace

// Builds all the widgets first and then adapts them to the mode, since the later blocks change
// controls created earlier. Complement shares the return mode through FParaDevolucao;
// ParaComplementar itself only changes the title. A null consulta is accepted, because showEvent
// and Buscar create the default one when needed. The hoje date anchors the default period and the
// one restored by btLimparFiltrosClick.
TfrmNFSaidaProcuraNotaReferenciada::TfrmNFSaidaProcuraNotaReferenciada(
    const QString& AModelo, bool ParaDevolucao, bool ParaComplementar, bool ParaFornecedor,
    std::unique_ptr<IConsultaNotaReferenciada> consulta, const QDate& hoje, QWidget* parent)
    : TfrmProcuraComFiltros(parent, QStringLiteral("frmNFSaidaProcuraNotaReferenciada"), kTitulo),
      FModelo(AModelo),
      FParaDevolucao(ParaDevolucao || ParaComplementar),
      FConsulta(std::move(consulta)),
      FHoje(hoje) {
    MontarBarra(85, QStringLiteral("Número ou chave de acesso (44 dígitos)..."));
    lbOrientacao =
        new QLabel(QStringLiteral("Chave completa: consulta em qualquer período."), pnCorpo);
    lbOrientacao->setObjectName(QStringLiteral("lbOrientacao"));
    InserirBarra(lbOrientacao);

    QFormLayout* form = MontarPainelFiltros();
    cbModelo = new QComboBox(pnFiltros);
    cbModelo->addItems(
        {QStringLiteral("Ambas"), QStringLiteral("NF-e (55)"), QStringLiteral("NFC-e (65)")});
    form->addRow(QStringLiteral("Documento"), cbModelo);
    auto* emissao = new QHBoxLayout();
    rbPropria = new QRadioButton(QStringLiteral("Própria"), pnFiltros);
    rbTerceiros = new QRadioButton(QStringLiteral("Terceiros"), pnFiltros);
    rbPropria->setChecked(true);
    emissao->addWidget(rbPropria);
    emissao->addWidget(rbTerceiros);
    form->addRow(QStringLiteral("Emissão"), emissao);
    LinhaPeriodo(form);
    BotoesFiltros(form);
    pnFiltros->hide();

    connect(btFiltros, &QPushButton::clicked, this, [this] { btFiltrosClick(); });
    connect(btAplicar, &QPushButton::clicked, this, [this] { btAplicarClick(); });
    // Cancelling only hides the panel. The edited widgets need no undoing, because btFiltrosClick
    // reloads them from the applied values at the next opening.
    connect(btCancelarFiltros, &QPushButton::clicked, this, [this] {
        pnFiltros->hide();
        edtTermoProcura->setFocus();
    });
    connect(btLimparFiltros, &QPushButton::clicked, this, [this] { btLimparFiltrosClick(); });

    // The order here is a contract with Dados.Append in Buscar, which passes its values by
    // position. CHAVE holds the key formatted for the grid, while CHAVE_DIGITOS holds the trimmed
    // key that ResultadoAtual returns.
    DefinirCampos({{"TIPO", FieldType::VarChar, 1},
                   {"NUMERO", FieldType::Integer},
                   {"SERIE", FieldType::VarChar, 10},
                   {"DT_EMISSAO", FieldType::Timestamp},
                   {"VL_PRODUTOS", FieldType::Numeric},
                   {"VL_NOTA", FieldType::Numeric},
                   {"CHAVE", FieldType::VarChar, 60},
                   {"CNPJ", FieldType::VarChar, 20},
                   {"RAZAO_SOCIAL", FieldType::VarChar, 255},
                   {"MODELO", FieldType::VarChar, 20},
                   {"UF", FieldType::VarChar, 2},
                   {"CHAVE_DIGITOS", FieldType::VarChar, 44}});

    // The emission type only for NF-e; a supplier return or a paper note is issued by others.
    rbPropria->setEnabled(FModelo == QLatin1String("55"));
    rbTerceiros->setEnabled(FModelo == QLatin1String("55"));
    // A disabled radio button can still be checked from code, and its state still feeds the
    // filter. Model 01 therefore ends with both buttons disabled and third-party emission chosen;
    // model 65 without ParaFornecedor also has both disabled but stays on own emission.
    if (ParaFornecedor || FModelo == QLatin1String("01")) {
        rbTerceiros->setChecked(true);
        if (ParaFornecedor) {
            rbPropria->setEnabled(false);
            rbTerceiros->setEnabled(false);
            setWindowTitle(QStringLiteral("Procurar NF-e de compra para devolução ao fornecedor"));
        }
    }
    // Runs after the supplier block, so its title wins if both modes are requested. The radio
    // buttons are only hidden here: whichever is checked still sets the emission type sent to the
    // query.
    if (FParaDevolucao) {
        setWindowTitle(ParaComplementar ? QStringLiteral("Procurar NF-e ou NFC-e para complemento")
                                        : QStringLiteral("Procurar NF-e ou NFC-e para devolução"));
        rbPropria->setVisible(false);
        rbTerceiros->setVisible(false);
        edtTermoProcura->setPlaceholderText(QStringLiteral(
            "Nome ou razão social do cliente, CPF/CNPJ, número da NF-e/NFC-e ou chave"));
        gridDados->DefinirColunas({{"NUMERO", QStringLiteral("Número"), 80},
                                   {"SERIE", QStringLiteral("Série"), 50},
                                   {"DT_EMISSAO", QStringLiteral("Emissão"), 90},
                                   {"RAZAO_SOCIAL", QStringLiteral("Cliente"), 220},
                                   {"MODELO", QStringLiteral("Documento"), 90},
                                   {"VL_NOTA", QStringLiteral("Valor Nota"), 100},
                                   {"CHAVE", QStringLiteral("Chave"), 380},
                                   {"CNPJ", QStringLiteral("CNPJ"), 140}});
    } else {
        // Outside return mode the model is fixed by FModelo, and Buscar ignores what this combo
        // box holds.
        cbModelo->setVisible(false);
        gridDados->DefinirColunas({{"TIPO", QStringLiteral("Tipo"), 40},
                                   {"NUMERO", QStringLiteral("Número"), 80},
                                   {"SERIE", QStringLiteral("Série"), 50},
                                   {"DT_EMISSAO", QStringLiteral("Emissão"), 90},
                                   {"VL_PRODUTOS", QStringLiteral("Valor Produtos"), 100},
                                   {"VL_NOTA", QStringLiteral("Valor Nota"), 100},
                                   {"CHAVE", QStringLiteral("Chave"), 380},
                                   {"CNPJ", QStringLiteral("CNPJ"), 140},
                                   {"RAZAO_SOCIAL", QStringLiteral("Razão Social"), 240}});
    }
    pnFiltros->adjustSize();
    // The default period is one month back up to FHoje. addMonths falls back to the last valid
    // day, so 31 March gives the last day of February.
    FInicioAplicado = FHoje.addMonths(-1);
    FFimAplicado = FHoje;
    // T stands for third-party emission and P for own emission, the two values the rest of the
    // class compares against.
    FTipoEmissaoAplicado = rbTerceiros->isChecked() ? QStringLiteral("T") : QStringLiteral("P");
    resize(1000, 480);
}

TfrmNFSaidaProcuraNotaReferenciada::~TfrmNFSaidaProcuraNotaReferenciada() = default;

// Only the first display runs the initial search; showing the window again keeps the rows and the
// term. That search passes false, so an empty result opens no message.
void TfrmNFSaidaProcuraNotaReferenciada::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaBusca::showEvent(evento);
    if (!FPrimeiraExibicao)
        return;
    // Cleared before the search, so a show event that arrives while Buscar has a message open does
    // not start a second one.
    FPrimeiraExibicao = false;
    if (!FConsulta)
        FConsulta =
            std::make_unique<TConsultaNotaReferenciadaFireDAC>(QStringLiteral("DtmConn_Firebird"));
    // Read again because a radio button may have been changed between construction and the first
    // display.
    FTipoEmissaoAplicado = rbTerceiros->isChecked() ? QStringLiteral("T") : QStringLiteral("P");
    Buscar(false);
    edtTermoProcura->setFocus();
}

// Drops the success flag; btAplicarClick calls Buscar directly because it needs that flag to roll
// back.
void TfrmNFSaidaProcuraNotaReferenciada::Procurar(bool avisarVazio) {
    Buscar(avisarVazio);
}

// Joins the period part and the emission part. In return mode with model 65 and a key typed, it
// gives "Qualquer período para a chave informada   |   NFC-e (65) próprias". Return mode words the
// result as own notes whatever FTipoEmissaoAplicado holds.
QString TfrmNFSaidaProcuraNotaReferenciada::TextoOrientacao(bool porChave) const {
    QString t = porChave ? QStringLiteral("Qualquer período para a chave informada")
                         : QStringLiteral("Período: %1 a %2")
                               .arg(FInicioAplicado.toString(kFormatoData),
                                    FFimAplicado.toString(kFormatoData));
    if (FParaDevolucao) {
        const QString tipo = FModeloAplicado == QLatin1String("55") ? QStringLiteral("NF-e (55)")
                             : FModeloAplicado == QLatin1String("65")
                                 ? QStringLiteral("NFC-e (65)")
                                 : QStringLiteral("NF-e e NFC-e");
        t += QStringLiteral("   |   ") + tipo + QStringLiteral(" próprias");
    } else {
        t += FTipoEmissaoAplicado != QLatin1String("P")
                 ? QStringLiteral("   |   Emissão de terceiros")
                 : QStringLiteral("   |   Emissão própria");
    }
    return t;
}

// Builds the filter, validates it, queries and only then replaces the rows. True means the query
// ran, even if it found nothing; false means an unreadable term, an invalid period or a failed
// query, each already handled here. btAplicarClick depends on that distinction.
bool TfrmNFSaidaProcuraNotaReferenciada::Buscar(bool avisarVazio) {
    if (!FConsulta)
        FConsulta =
            std::make_unique<TConsultaNotaReferenciadaFireDAC>(QStringLiteral("DtmConn_Firebird"));
    TFiltroNotaReferenciada f;
    f.TipoEmissao = FTipoEmissaoAplicado;
    f.Modelo = FModelo;
    f.ParaDevolucao = FParaDevolucao;
    f.Inicio = QDateTime(FInicioAplicado, QTime(0, 0));
    f.Fim = QDateTime(FFimAplicado, QTime(0, 0));
    const QString texto = edtTermoProcura->text().trimmed();
    // The term is tried as a number or key first. Only when that reading fails does return mode
    // try a CPF or CNPJ, and then a name, so the order decides what an ambiguous term means.
    bool lido = InterpretarTermoBuscaDocumento(texto, f.Numero, f.Chave);
    if (FParaDevolucao) {
        // Return mode searches by the model chosen in the panel instead of FModelo; an empty value
        // means both NF-e and NFC-e.
        f.Modelo = FModeloAplicado;
        if (!lido) {
            f.DocumentoCliente = DocumentoDigitado(texto);
            if (!f.DocumentoCliente.isEmpty())
                lido = true;
            else if (TemLetra(texto)) {
                // The whole trimmed text is the name, including its digits and punctuation.
                f.NomeCliente = texto;
                lido = true;
            }
        }
    }
    if (!lido) {
        TMensagemControl::ShowAviso(
            QStringLiteral("Procurar documento"),
            FParaDevolucao
                ? QStringLiteral("Informe o nome do cliente, CPF/CNPJ, número da nota "
                                 "ou chave completa de 44 dígitos.")
                : QStringLiteral("Informe o número ou a chave de acesso completa de 44 dígitos."));
        edtTermoProcura->setFocus();
        return false;
    }
    // A full key identifies the note by itself, so the period is checked only when no key was
    // read.
    if (f.Chave.isEmpty() &&
        (!FInicioAplicado.isValid() || !FFimAplicado.isValid() || FInicioAplicado > FFimAplicado)) {
        TMensagemControl::ShowAviso(kTitulo, QStringLiteral("Informe um período válido."));
        return false;
    }
    std::vector<TNotaReferenciada> notas;
    try {
        notas = FConsulta->Buscar(f);
    } catch (const std::exception& e) {
        FalhaBusca(e);
        return false;
    }
    // Recorded only after the query succeeded, so a rejected term or period does not replace the
    // last filter that ran.
    FUltimoFiltro = f;
    Dados.Close();
    Dados.Open();
    for (const TNotaReferenciada& n : notas) {
        // Only 55 and 65 get a friendly label; another model is shown as the query returned it.
        const QString modelo =
            n.Modelo.trimmed() == QLatin1String("55")   ? QStringLiteral("NF-e (55)")
            : n.Modelo.trimmed() == QLatin1String("65") ? QStringLiteral("NFC-e (65)")
                                                        : n.Modelo;
        // Values must follow the field order given to DefinirCampos. A blank CNPJ is stored as an
        // empty string without going through the formatter.
        Dados.Append(
            {n.Tipo, n.Numero, n.Serie, n.Emissao, n.ValorProdutos, n.ValorNota,
             dfe::util::FormatarChaveAcesso(n.Chave),
             n.CNPJ.trimmed().isEmpty() ? QString() : platform::fxutil::FormatarCPFouCNPJ(n.CNPJ),
             n.RazaoSocial, modelo, n.UnidadeFederativa, n.Chave.trimmed()});
        Dados.Post();
    }
    ConcluirCarga(!notas.empty());
    // Updated only after a successful load, so the text describes the rows on display and not a
    // search that was refused.
    lbOrientacao->setText(TextoOrientacao(!f.Chave.isEmpty()));
    if (avisarVazio && notas.empty())
        TMensagemControl::ShowInformacao(
            kTitulo, QStringLiteral("Nenhuma nota encontrada nessas condições."));
    return true;
}

// Works as a toggle. On opening, the widgets are reloaded from the applied values, which discards
// edits that were cancelled or never applied. The index mapping, 55 to 1, 65 to 2 and the rest to
// 0, must match the item order of cbModelo and its inverse in btAplicarClick.
void TfrmNFSaidaProcuraNotaReferenciada::btFiltrosClick() {
    if (pnFiltros->isVisible()) {
        pnFiltros->hide();
        edtTermoProcura->setFocus();
        return;
    }
    cbModelo->setCurrentIndex(FModeloAplicado == QLatin1String("55")   ? 1
                              : FModeloAplicado == QLatin1String("65") ? 2
                                                                       : 0);
    edtDataInicial->setDate(FInicioAplicado);
    edtDataFinal->setDate(FFimAplicado);
    (FTipoEmissaoAplicado == QLatin1String("T") ? rbTerceiros : rbPropria)->setChecked(true);
    pnFiltros->adjustSize();
    MostrarPainelFiltros(pnFiltros, btFiltros);
    if (FParaDevolucao)
        cbModelo->setFocus();
    else
        edtDataInicial->setFocus();
}

void TfrmNFSaidaProcuraNotaReferenciada::btAplicarClick() {
    const QDate inicio = edtDataInicial->date(), fim = edtDataFinal->date();
    // Checked before any applied field changes, and also when the term is a key, a case in which
    // Buscar would skip the period check.
    if (!inicio.isValid() || !fim.isValid() || inicio > fim) {
        TMensagemControl::ShowAviso(kTitulo, QStringLiteral("Informe um período válido."));
        edtDataInicial->setFocus();
        return;
    }
    // Buscar reads the applied fields, so they must hold the new values before it runs. These
    // copies restore them if it returns false, keeping the fields in step with the rows still
    // listed.
    const QString modelo0 = FModeloAplicado, tipo0 = FTipoEmissaoAplicado;
    const QDate inicio0 = FInicioAplicado, fim0 = FFimAplicado;
    FModeloAplicado = cbModelo->currentIndex() == 1   ? QStringLiteral("55")
                      : cbModelo->currentIndex() == 2 ? QStringLiteral("65")
                                                      : QString();
    FTipoEmissaoAplicado = rbTerceiros->isChecked() ? QStringLiteral("T") : QStringLiteral("P");
    FInicioAplicado = inicio;
    FFimAplicado = fim;
    // An empty result is still a success: the new filters stay applied and the panel closes. On
    // failure the panel stays open with the edited values for another try.
    if (!Buscar(true)) {
        FModeloAplicado = modelo0;
        FTipoEmissaoAplicado = tipo0;
        FInicioAplicado = inicio0;
        FFimAplicado = fim0;
        return;
    }
    pnFiltros->hide();
}

// Resets only the widgets; searches keep the applied filters until btAplicarClick runs. When
// rbPropria is disabled the emission type is fixed by the mode, so it is left alone.
void TfrmNFSaidaProcuraNotaReferenciada::btLimparFiltrosClick() {
    cbModelo->setCurrentIndex(0);
    edtDataInicial->setDate(FHoje.addMonths(-1));
    edtDataFinal->setDate(FHoje);
    if (rbPropria->isEnabled())
        rbPropria->setChecked(true);
}

// Reads the current row of Dados. With no row selected it returns a default TResultado, the same
// value ProcurarNotaReferenciada gives on cancel, so callers cannot tell the two apart.
TfrmNFSaidaProcuraNotaReferenciada::TResultado TfrmNFSaidaProcuraNotaReferenciada::ResultadoAtual()
    const {
    TResultado r;
    if (!TemRegistroSelecionado())
        return r;
    r.Chave = Dados.Value(QStringLiteral("CHAVE_DIGITOS")).toString();
    r.UF = Dados.Value(QStringLiteral("UF")).toString().trimmed();
    r.Numero = Dados.Value(QStringLiteral("NUMERO")).toInt();
    bool ok = false;
    // The series is stored as text but returned as a number: "001" becomes 1, and a series with
    // letters or a blank one becomes 0.
    r.Serie = Dados.Value(QStringLiteral("SERIE")).toString().trimmed().toInt(&ok);
    if (!ok)
        r.Serie = 0;
    return r;
}

// Takes ownership of consulta and passes it to the window, which lives only for this call; the
// result is therefore copied out before returning. When given, exibir replaces exec and must
// return QDialog::Accepted for the selection to count.
TfrmNFSaidaProcuraNotaReferenciada::TResultado
TfrmNFSaidaProcuraNotaReferenciada::ProcurarNotaReferenciada(
    const QString& AModelo, bool ParaDevolucao, bool ParaComplementar, bool ParaFornecedor,
    std::unique_ptr<IConsultaNotaReferenciada> consulta,
    const std::function<int(TfrmNFSaidaProcuraNotaReferenciada&)>& exibir) {
    TfrmNFSaidaProcuraNotaReferenciada janela(AModelo, ParaDevolucao, ParaComplementar,
                                              ParaFornecedor, std::move(consulta));
    const int r = exibir ? exibir(janela) : janela.exec();
    if (r != QDialog::Accepted)
        return {};
    return janela.ResultadoAtual();
}

}  // namespace invoicing
