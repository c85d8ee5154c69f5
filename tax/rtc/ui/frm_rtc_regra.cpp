/*
 * Edits one RTC rule, with a second page for its rates per ANP code, and lists the rules in a
 * screen that opens such editors. The list owns the database connection and lends it to each
 * editor it creates. Abrir must run before the editor is used: it keeps the stored record in
 * FOriginal and fills the widgets, and Ler later builds a new record from them. The rates page
 * works on the stored rule, going from AbrirANP through CarregarANP and GravarANP back with
 * VoltarRegra. FSeletorPronto silences the classification signals while the program itself changes
 * those widgets.
 */
#include "tax/rtc/ui/frm_rtc_regra.h"

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "tax/rtc/store/aliquota_anp_rtc_store.h"
#include "tax/rtc/store/catalogo_rtc_store.h"
#include "tax/rtc/store/repositorio_regra_rtc.h"
#include "tax/rtc/ui/frm_rtc_busca.h"
#include "tax/rtc/ui/frm_rtc_catalogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tax {

using framework::IEditorCadastro;
using framework::TAcaoCadastroSimples;

namespace {

// Labels matched by index with kPercentuaisRegraRTC, edPercentuais and the rule's Percentuais. The
// four must keep one order: moving a label alone would show, for example, the CBS rate of index 2
// under another tax's name.
const char* const kRotulosPercentuais[15] = {"IBS UF",
                                             "IBS Municipio",
                                             "CBS",
                                             "IS",
                                             "Reducao IBS UF",
                                             "Reducao IBS Municipio",
                                             "Reducao CBS",
                                             "Diferimento IBS UF",
                                             "Diferimento IBS Municipio",
                                             "Diferimento CBS",
                                             "Devolucao IBS UF",
                                             "Devolucao IBS Municipio",
                                             "Devolucao CBS",
                                             "Credito IBS",
                                             "Credito CBS"};

// Each item shows a text and carries the stored value as its data. The first item is empty in
// both, so an unset field has something to select and reads back as an empty string, which
// LerTexto can turn into an absent value.
QComboBox* Opcoes(QWidget* Pai, const char* Nome,
                  std::initializer_list<std::pair<const char*, const char*>> Itens) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QString::fromLatin1(Nome));
    c->addItem(QString(), QString());
    for (const auto& [texto, valor] : Itens)
        c->addItem(QString::fromUtf8(texto), QString::fromLatin1(valor));
    return c;
}

// A Limite of zero or less leaves Qt's own maximum length in place. The object name is the given
// one, so for the percentages it is the field name taken from kPercentuaisRegraRTC.
QLineEdit* Texto(QWidget* Pai, const char* Nome, int Limite, int Largura = 120) {
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QString::fromLatin1(Nome));
    if (Limite > 0)
        e->setMaxLength(Limite);
    e->setFixedWidth(Largura);
    return e;
}

// An absent text and a stored empty one look the same on screen. LerTexto needs the original
// record to tell them apart again.
void ExibirTexto(QLineEdit* e, const std::optional<QString>& v) {
    e->setText(v.value_or(QString()));
}

// Searches by the item's data, not by its text, after trimming the stored value: "S " selects
// "Sim". An absent value becomes an empty string and selects the empty first item.
void ExibirOpcao(QComboBox* c, const std::optional<QString>& v) {
    const QString valor = v.value_or(QString()).trimmed();
    int i = c->findData(valor);
    if (i < 0) {
        // A stored value the list does not know is shown as it is.
        c->addItem(valor, valor);
        // The new item went to the end, so its index is the count less one.
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// Present when typed, or when it was stored (a cleared stored text becomes empty, not NULL).
std::optional<QString> LerTexto(const QString& Texto, const std::optional<QString>& Original) {
    if (!Texto.isEmpty() || Original.has_value())
        return Texto;
    return std::nullopt;
}

// Formats with four decimals and then shortens: "8,8000" becomes "8,8", and "60,0000" is cut first
// to "60," and then to "60". Zeros are removed only while the text still has a comma, so the zero
// of "60" itself is kept.
QString TextoMoeda(const Currency& v) {
    QString s = v.ToString(4);
    // Trailing zeros of the decimals are not shown.
    while (s.contains(QLatin1Char(',')) && (s.endsWith(QLatin1Char('0'))))
        s.chop(1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

}  // namespace

// Builds both pages and connects the signals, but reads no data. The connection, the repository
// and the rule arrive with Abrir, and until then FSeletorPronto is false, so the classification
// handlers do nothing.
TfrmRTCRegraCadastro::TfrmRTCRegraCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmRTCRegraCadastro"));
    setWindowTitle(QStringLiteral("Cadastro de regra RTC"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    pgcRegra = new QTabWidget(tbsDados);
    pgcRegra->setObjectName(QStringLiteral("pgcRegra"));
    raiz->addWidget(pgcRegra);

    auto* dados = new QWidget;
    auto* campos = new QFormLayout(dados);
    auto* linhaClassificacao = new QHBoxLayout;
    cbClassificacao = new QComboBox(dados);
    cbClassificacao->setObjectName(QStringLiteral("cbClassificacao"));
    // Editable, because a rule may use a code that the catalogue does not have. NoInsert keeps
    // Enter from adding the typed code to the list, which is to hold catalogue rows only.
    cbClassificacao->setEditable(true);
    cbClassificacao->setInsertPolicy(QComboBox::NoInsert);
    cbClassificacao->setMinimumWidth(320);
    btBuscarClassificacao = new QPushButton(QStringLiteral("..."), dados);
    btBuscarClassificacao->setObjectName(QStringLiteral("btBuscarClassificacao"));
    btBuscarClassificacao->setToolTip(QString::fromUtf8("Buscar classificação tributária"));
    btEditarClassificacao = new QPushButton(QStringLiteral("Editar"), dados);
    btEditarClassificacao->setObjectName(QStringLiteral("btEditarClassificacao"));
    btIncluirClassificacao = new QPushButton(QStringLiteral("Incluir"), dados);
    btIncluirClassificacao->setObjectName(QStringLiteral("btIncluirClassificacao"));
    linhaClassificacao->addWidget(cbClassificacao, 1);
    linhaClassificacao->addWidget(btBuscarClassificacao);
    linhaClassificacao->addWidget(btEditarClassificacao);
    linhaClassificacao->addWidget(btIncluirClassificacao);
    campos->addRow(QString::fromUtf8("Classificação tributária *"), linhaClassificacao);
    cbDocumento = new QComboBox(dados);
    cbDocumento->setObjectName(QStringLiteral("cbDocumento"));
    // The item index is cast straight to TDocumentoClassificacaoRTC wherever the filter is used.
    // The order here must therefore follow that enumeration; index 3, for instance, selects CT-e.
    cbDocumento->addItems({QStringLiteral("Todos"), QStringLiteral("NF-e"), QStringLiteral("NFC-e"),
                           QStringLiteral("CT-e"), QStringLiteral("CT-e OS")});
    campos->addRow(QString::fromUtf8("Filtrar classificações por documento"), cbDocumento);
    lbDocumentos = new QLabel(dados);
    lbDocumentos->setObjectName(QStringLiteral("lbDocumentos"));
    campos->addRow(lbDocumentos);
    edDescricao = Texto(dados, "edDescricao", 250, 480);
    campos->addRow(QString::fromUtf8("Descrição"), edDescricao);
    auto* linhaVigencia = new QHBoxLayout;
    edInicio = new platform::ui::TEditorData(dados);
    edInicio->setObjectName(QStringLiteral("edInicio"));
    edFim = new platform::ui::TEditorData(dados);
    edFim->setObjectName(QStringLiteral("edFim"));
    linhaVigencia->addWidget(edInicio);
    linhaVigencia->addWidget(new QLabel(QString::fromUtf8("Fim vigência"), dados));
    linhaVigencia->addWidget(edFim);
    linhaVigencia->addStretch(1);
    campos->addRow(QString::fromUtf8("Início vigência *"), linhaVigencia);
    edCST = Texto(dados, "edCST", 3, 60);
    campos->addRow(QStringLiteral("CST IBS/CBS *"), edCST);
    auto* grade = new QGridLayout;
    // Three label and field pairs go on each row. Index 7, "Diferimento IBS UF", lands on row 2,
    // with its label in column 2 and its field in column 3.
    for (int i = 0; i < 15; ++i) {
        edPercentuais[i] = Texto(dados, kPercentuaisRegraRTC[i], 20, 90);
        grade->addWidget(new QLabel(QString::fromUtf8(kRotulosPercentuais[i]), dados), i / 3,
                         (i % 3) * 2);
        grade->addWidget(edPercentuais[i], i / 3, (i % 3) * 2 + 1);
    }
    campos->addRow(grade);
    cbMonofasico = Opcoes(dados, "cbMonofasico", {{"Sim", "S"}, {"Não", "N"}});
    campos->addRow(QStringLiteral("Monofasico"), cbMonofasico);
    auto* linhaIS = new QHBoxLayout;
    edCSTIS = Texto(dados, "edCSTIS", 3, 60);
    edClassificacaoIS = Texto(dados, "edClassificacaoIS", 15);
    edCredito = Texto(dados, "edCredito", 10);
    linhaIS->addWidget(edCSTIS);
    linhaIS->addWidget(new QLabel(QStringLiteral("Classificacao IS"), dados));
    linhaIS->addWidget(edClassificacaoIS);
    linhaIS->addWidget(new QLabel(QStringLiteral("Codigo credito"), dados));
    linhaIS->addWidget(edCredito);
    linhaIS->addStretch(1);
    campos->addRow(QStringLiteral("CST IS"), linhaIS);
    auto* linhaIndicador = new QHBoxLayout;
    edIndicador = Texto(dados, "edIndicador", 6, 90);
    // The user cannot type here: the text comes from the stored rule or the picker, and the button
    // beside it empties it.
    edIndicador->setReadOnly(true);
    btIndicador = new QPushButton(QStringLiteral("..."), dados);
    btIndicador->setObjectName(QStringLiteral("btIndicador"));
    btLimparIndicador = new QPushButton(QString::fromUtf8("×"), dados);
    btLimparIndicador->setObjectName(QStringLiteral("btLimparIndicador"));
    linhaIndicador->addWidget(edIndicador);
    linhaIndicador->addWidget(btIndicador);
    linhaIndicador->addWidget(btLimparIndicador);
    // This field is stored as "0" or "1", unlike the neighbouring choices, which are stored as "S"
    // or "N".
    cbUsoPessoal = Opcoes(dados, "cbUsoPessoal", {{"Não", "0"}, {"Sim", "1"}});
    linhaIndicador->addWidget(new QLabel(QStringLiteral("Uso ou consumo pessoal"), dados));
    linhaIndicador->addWidget(cbUsoPessoal);
    cbCBSPendente = Opcoes(dados, "cbCBSPendente", {{"Sim", "S"}, {"Não", "N"}});
    linhaIndicador->addWidget(new QLabel(QStringLiteral("CBS pendente"), dados));
    linhaIndicador->addWidget(cbCBSPendente);
    linhaIndicador->addStretch(1);
    campos->addRow(QString::fromUtf8("Indicador de operação"), linhaIndicador);
    btANP = new QPushButton(QString::fromUtf8("Alíquotas monofásicas por ANP..."), dados);
    btANP->setObjectName(QStringLiteral("btANP"));
    campos->addRow(btANP);
    pgcRegra->addTab(dados, QString::fromUtf8("Regra da Reforma Tributária"));

    auto* anp = new QWidget;
    auto* f = new QFormLayout(anp);
    auto* linhaANP = new QHBoxLayout;
    edCodigoANP = Texto(anp, "edCodigoANP", 9);
    btCarregarANP = new QPushButton(QStringLiteral("Carregar"), anp);
    btCarregarANP->setObjectName(QStringLiteral("btCarregarANP"));
    linhaANP->addWidget(edCodigoANP);
    linhaANP->addWidget(btCarregarANP);
    linhaANP->addStretch(1);
    f->addRow(QString::fromUtf8("Código ANP"), linhaANP);
    edUnidade = Texto(anp, "edUnidade", 6);
    f->addRow(QString::fromUtf8("Unidade tributável"), edUnidade);
    edIBS = Texto(anp, "edIBS", 20);
    f->addRow(QStringLiteral("IBS ad rem por unidade (vazio = indefinido)"), edIBS);
    edCBS = Texto(anp, "edCBS", 20);
    f->addRow(QStringLiteral("CBS ad rem por unidade (vazio = indefinido)"), edCBS);
    auto* botoes = new QHBoxLayout;
    btGravarANP = new QPushButton(QString::fromUtf8("Gravar alíquotas"), anp);
    btGravarANP->setObjectName(QStringLiteral("btGravarANP"));
    btVoltarRegra = new QPushButton(QString::fromUtf8("Voltar à regra"), anp);
    btVoltarRegra->setObjectName(QStringLiteral("btVoltarRegra"));
    botoes->addWidget(btGravarANP);
    botoes->addWidget(btVoltarRegra);
    botoes->addStretch(1);
    f->addRow(botoes);
    lblEstadoANP = new QLabel(anp);
    lblEstadoANP->setObjectName(QStringLiteral("lblEstadoANP"));
    f->addRow(lblEstadoANP);
    pgcRegra->addTab(anp, QString::fromUtf8("Alíquotas por ANP"));
    // The rates page stays closed until AbrirANP has checked that the rule on screen is the stored
    // one.
    pgcRegra->setTabEnabled(1, false);

    // Refilling the combo changes its text several times. Without the flag each of those changes
    // would query the database for the enabled documents; AtualizarClassificacoes makes one call
    // at the end instead.
    connect(cbClassificacao, &QComboBox::currentTextChanged, this, [this] {
        if (FSeletorPronto)
            AtualizarDocumentos();
    });
    connect(cbDocumento, &QComboBox::currentIndexChanged, this, [this] {
        if (FSeletorPronto)
            AtualizarClassificacoes();
    });
    // The picker starts from the document filter chosen on this page. An accepted code is put in
    // as edit text, so it follows the same path as typing and refreshes the enabled documents; a
    // cancelled search leaves the field alone.
    connect(btBuscarClassificacao, &QPushButton::clicked, this, [this] {
        QString codigo;
        if (TfrmRTCBuscaClassificacao::Selecionar(
                this, framework::kDefinicaoConexao,
                TDocumentoClassificacaoRTC(cbDocumento->currentIndex()), codigo))
            cbClassificacao->setEditText(codigo);
    });
    connect(btEditarClassificacao, &QPushButton::clicked, this, [this] {
        TfrmRTCManutencaoCatalogo::AbrirPeloSeletor(window(),
                                                    cbClassificacao->currentText().trimmed());
    });
    // The empty code is what asks AbrirPeloSeletor for a new classification instead of an edit.
    connect(btIncluirClassificacao, &QPushButton::clicked, this,
            [this] { TfrmRTCManutencaoCatalogo::AbrirPeloSeletor(window(), QString()); });
    connect(btIndicador, &QPushButton::clicked, this, [this] {
        QString codigo;
        if (TfrmRTCBuscaIndicadorNFSe::Selecionar(this, edIndicador->text(), codigo))
            edIndicador->setText(codigo);
    });
    // Read-only stops the user's typing but not a call to clear, so the button works on the locked
    // field.
    connect(btLimparIndicador, &QPushButton::clicked, edIndicador, &QLineEdit::clear);
    connect(btANP, &QPushButton::clicked, this, [this] { AbrirANP(); });
    connect(btCarregarANP, &QPushButton::clicked, this, [this] { CarregarANP(); });
    connect(btGravarANP, &QPushButton::clicked, this, [this] { GravarANP(); });
    connect(btVoltarRegra, &QPushButton::clicked, this, [this] { VoltarRegra(); });
}

// Loads a record into the widgets and makes it the reference for everything that follows.
// FOriginal supplies the absent or empty distinction in Ler, the comparison in AbrirANP and the
// key of the rates. The connection is only borrowed and must outlive its use here; with a null one
// the catalogue lookups are skipped.
void TfrmRTCRegraCadastro::Abrir(const TRegistroRTCRegra& Registro,
                                 std::shared_ptr<IRepositorioAliquotaANP> ANP,
                                 platform::db::Connection* Conexao) {
    // Lowered first, since setting the classification below would otherwise start a lookup in the
    // middle of the fill.
    FSeletorPronto = false;
    FOriginal = Registro;
    FANP = std::move(ANP);
    FConexao = Conexao;
    DefinirTitulo(QString::fromUtf8("Regra da Reforma Tributária"), false);
    const TDadosRegraRTC& d = Registro.RTCRegra;
    // Judged on the stored record, not on the widgets: rates belong to a rule that already exists
    // with "S" in the monophasic field. Changing cbMonofasico later does not re-evaluate this; the
    // rule has to be saved and opened again.
    btANP->setEnabled(!Registro.Codigo.trimmed().isEmpty() &&
                      d.IndMonofasico.value_or(QString()).trimmed() == QLatin1String("S"));
    cbClassificacao->setEditText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    edInicio->DefinirData(d.DtIniVigencia.value_or(QDate()));
    edFim->DefinirData(d.DtFimVigencia.value_or(QDate()));
    ExibirTexto(edCST, d.CstIbscbs);
    for (int i = 0; i < 15; ++i)
        edPercentuais[i]->setText(d.Percentuais[i] ? TextoMoeda(*d.Percentuais[i]) : QString());
    ExibirOpcao(cbMonofasico, d.IndMonofasico);
    ExibirTexto(edCSTIS, d.CstIs);
    ExibirTexto(edClassificacaoIS, d.CclasstribIs);
    ExibirTexto(edCredito, d.Ccredpres);
    ExibirTexto(edIndicador, d.NfseCindop);
    ExibirOpcao(cbUsoPessoal, d.NfseIndFinal);
    ExibirOpcao(cbCBSPendente, d.CbsPendente);
    bool exportar = false;
    // These are the rights on the catalogue's menu item, not on the rules. The set is emptied
    // first so that nothing from an earlier opening remains, and the export right is received only
    // because the call returns it.
    FPermissoesCatalogo = {};
    framework::PermissoesMenuUsuario(kMenuCatalogoRTC, FPermissoesCatalogo, exportar);
    btIncluirClassificacao->setEnabled(FPermissoesCatalogo.Contem(TAcaoCadastroSimples::csIncluir));
    btEditarClassificacao->setEnabled(FPermissoesCatalogo.Contem(TAcaoCadastroSimples::csEditar) &&
                                      !Registro.Codigo.trimmed().isEmpty());
    pgcRegra->setCurrentIndex(0);
    pgcRegra->setTabEnabled(1, false);
    // The flag must go up before the reload. AtualizarClassificacoes restores the value it found,
    // so with the flag still false the handlers would stay silent after the fill.
    FSeletorPronto = true;
    AtualizarClassificacoes();
}

// Picks up catalogue changes made in another tab, such as one opened by the edit or insert button.
// Before Abrir has finished there is nothing to refresh.
void TfrmRTCRegraCadastro::AtualizarAoAtivarAba() {
    if (FSeletorPronto)
        AtualizarClassificacoes();
}

// Reads the rows into memory, refills the combo with signals silenced, and then updates the
// documents label once. A failure is reported in the form's message line and does not leave this
// method.
void TfrmRTCRegraCadastro::AtualizarClassificacoes() {
    if (!FConexao)
        return;
    // Saved because clear and the first addItem both replace the text of an editable combo.
    const QString texto = cbClassificacao->currentText();
    // The previous value is kept, not assumed to be true, so that a call made during a fill does
    // not switch the handlers on early.
    const bool pronto = FSeletorPronto;
    FSeletorPronto = false;
    try {
        platform::db::MemoryTable lista;
        CarregarClassificacoesRTC(*FConexao,
                                  TDocumentoClassificacaoRTC(cbDocumento->currentIndex()), lista);
        // The rows are already in the memory table, so the connection can be closed before the
        // combo is filled.
        FConexao->Close();
        cbClassificacao->clear();
        for (bool mais = lista.First(); mais && !lista.Eof(); mais = lista.Next()) {
            const QString codigo = lista.Value("CCLASSTRIB").toString().trimmed();
            // The code is the visible text and the description only the item's data, so
            // currentText yields a code whether it was picked or typed.
            cbClassificacao->addItem(codigo, lista.Value("DESCRICAO").toString());
        }
        // The text returns even when the new filter leaves its code out. With "410004" typed and
        // the filter moved to CT-e, the field still holds "410004" though the list no longer
        // offers it.
        cbClassificacao->setEditText(texto);
        ExibirMensagem(QString());
    } catch (const std::exception& e) {
        // The combo is cleared only after the read, so when the read fails the earlier items are
        // still there to choose from.
        cbClassificacao->setEditText(texto);
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar as classificações tributárias. ") +
            platform::db::ErrorText(e));
    }
    FSeletorPronto = pronto;
    AtualizarDocumentos();
}

// Describes the code currently in the field: a dash when it is blank, a note when the catalogue
// lacks it, otherwise the documents it is enabled for, or "nenhum". It runs on each change of the
// text, so a half-typed code is looked up too and simply shows as outside the catalogue.
void TfrmRTCRegraCadastro::AtualizarDocumentos() {
    const QString codigo = cbClassificacao->currentText().trimmed();
    // Recomputed here because Abrir could judge only the stored code, while the button acts on the
    // text now in the field.
    btEditarClassificacao->setEnabled(FPermissoesCatalogo.Contem(TAcaoCadastroSimples::csEditar) &&
                                      !codigo.isEmpty());
    const QString prefixo = QStringLiteral("Documentos habilitados: ");
    if (codigo.isEmpty()) {
        lbDocumentos->setText(prefixo + QString::fromUtf8("—"));
        return;
    }
    if (!FConexao)
        return;
    try {
        TClassificacaoRTC c;
        const bool achou = LerDocumentosClassificacaoRTC(*FConexao, codigo, c);
        FConexao->Close();
        // An unknown code is information, not an error: it does not stop the rule from being
        // saved.
        if (!achou) {
            lbDocumentos->setText(prefixo + QString::fromUtf8("código fora do catálogo"));
            return;
        }
        QStringList tipos;
        if (c.NFe)
            tipos << QStringLiteral("NF-e");
        if (c.NFCe)
            tipos << QStringLiteral("NFC-e");
        if (c.CTe)
            tipos << QStringLiteral("CT-e");
        if (c.CTeOS)
            tipos << QStringLiteral("CT-e OS");
        lbDocumentos->setText(prefixo + (tipos.isEmpty() ? QStringLiteral("nenhum")
                                                         : tipos.join(QStringLiteral(", "))));
    } catch (const std::exception&) {
        // Shown in the label only, so a failed lookup does not interrupt someone who is typing.
        lbDocumentos->setText(prefixo + QString::fromUtf8("consulta indisponível"));
    }
}

// Starts from an empty record, not from a copy of FOriginal. A stored field without a widget must
// be carried over by hand, or it would be lost on saving and would make an untouched rule look
// changed to AbrirANP.
TRegistroRTCRegra TfrmRTCRegraCadastro::Ler() const {
    TRegistroRTCRegra r;
    const TDadosRegraRTC& o = FOriginal.RTCRegra;
    TDadosRegraRTC& d = r.RTCRegra;
    // Taken from the text, not from the selected index: after a refill the index can point at the
    // first row while the text holds another code.
    r.Codigo = cbClassificacao->currentText();
    r.Descricao = edDescricao->text();
    // Dates differ from texts: an emptied date becomes absent even when one was stored.
    if (!edInicio->Vazio())
        d.DtIniVigencia = edInicio->Data();
    if (!edFim->Vazio())
        d.DtFimVigencia = edFim->Data();
    d.CstIbscbs = LerTexto(edCST->text(), o.CstIbscbs);
    for (int i = 0; i < 15; ++i) {
        const QString t = edPercentuais[i]->text().trimmed();
        // A blank percentage is absent, stored before or not, so it stays distinct from a typed
        // zero. "8,8" is read as 8.8.
        if (!t.isEmpty())
            d.Percentuais[i] = platform::base::LerValorDigitado(t).value_or(Currency());
    }
    // The choices are read by their data, so "Sim" gives "S". The empty item gives an empty
    // string, which becomes absent unless the field had a stored value.
    d.IndMonofasico = LerTexto(cbMonofasico->currentData().toString(), o.IndMonofasico);
    d.CstIs = LerTexto(edCSTIS->text(), o.CstIs);
    d.CclasstribIs = LerTexto(edClassificacaoIS->text(), o.CclasstribIs);
    d.Ccredpres = LerTexto(edCredito->text(), o.Ccredpres);
    d.NfseCindop = LerTexto(edIndicador->text(), o.NfseCindop);
    d.NfseIndFinal = LerTexto(cbUsoPessoal->currentData().toString(), o.NfseIndFinal);
    // The screen has no widget for this value, so the stored one passes through unchanged.
    d.NfseIndDest = o.NfseIndDest;
    d.CbsPendente = LerTexto(cbCBSPendente->currentData().toString(), o.CbsPendente);
    return r;
}

void TfrmRTCRegraCadastro::AbrirANP() {
    // The rates are loaded and saved under the stored code and start date. With unsaved edits on
    // screen the user could believe the rates belonged to the edited rule, so any difference keeps
    // the rule page open.
    if (!(Ler() == FOriginal)) {
        ExibirMensagem(
            QString::fromUtf8("Salve as alterações da regra e reabra o cadastro para "
                              "configurar as alíquotas por ANP."));
        return;
    }
    ExibirMensagem(QString());
    // The rule cannot be confirmed while the rates page is open; VoltarRegra enables the button
    // again.
    btConfirma->setEnabled(false);
    // Saving needs a successful CarregarANP first, even if rates were loaded on an earlier visit.
    btGravarANP->setEnabled(false);
    lblEstadoANP->clear();
    // The rates page is enabled before the rule page is disabled, so there is an enabled page to
    // show at each step.
    pgcRegra->setTabEnabled(1, true);
    pgcRegra->setTabEnabled(0, false);
    pgcRegra->setCurrentIndex(1);
    edCodigoANP->setFocus();
}

void TfrmRTCRegraCadastro::CarregarANP() {
    // Turned off at the start so that each early return below leaves saving blocked; only a
    // completed load turns it on.
    btGravarANP->setEnabled(false);
    bool ok = false;
    // The whole text must be a number: "12a" fails to convert, while "0" and "-3" convert and are
    // refused by the range test. The field takes at most nine characters, so 999999999 still fits
    // an int.
    const int codigo = edCodigoANP->text().trimmed().toInt(&ok);
    if (!ok || codigo <= 0) {
        lblEstadoANP->setText(QString::fromUtf8("Informe um código ANP válido."));
        return;
    }
    try {
        // Assigned only if the load returns. After an exception the previous rates remain in the
        // field, but the save button is already disabled.
        FAliquotaCarregada = FANP->Carregar(
            FOriginal.Codigo, FOriginal.RTCRegra.DtIniVigencia.value_or(QDate()), codigo);
    } catch (const std::exception& e) {
        lblEstadoANP->setText(platform::db::ErrorText(e));
        return;
    }
    edUnidade->setText(FAliquotaCarregada.Unidade);
    // Blank means that no rate was given, which is not the same as zero: a stored zero is shown
    // with its four decimals.
    edIBS->setText(FAliquotaCarregada.IBSInformado ? FAliquotaCarregada.IBS.ToString(4)
                                                   : QString());
    edCBS->setText(FAliquotaCarregada.CBSInformado ? FAliquotaCarregada.CBS.ToString(4)
                                                   : QString());
    btGravarANP->setEnabled(true);
    lblEstadoANP->setText(FAliquotaCarregada.Presente
                              ? QString::fromUtf8("Alíquotas carregadas.")
                              : QString::fromUtf8("Novo cadastro para este código ANP."));
}

void TfrmRTCRegraCadastro::GravarANP() {
    // The method is public and can be called without the button, so the button's state is checked
    // here as well.
    if (!btGravarANP->isEnabled())
        return;
    bool ok = false;
    const int codigo = edCodigoANP->text().trimmed().toInt(&ok);
    // The code may have been edited since the load. If 320102001 was loaded and the field now says
    // 320102002, saving would write one code's rates under the other's heading, so a new load is
    // required.
    if (!ok || codigo != FAliquotaCarregada.CodigoANP) {
        lblEstadoANP->setText(QString::fromUtf8("Carregue o código ANP antes de gravar."));
        return;
    }
    // Copied from the loaded rates so that whatever the page does not show is kept; only the unit
    // and the two rates are replaced. The loaded copy stays intact because GravarAliquotaANP
    // receives both.
    TAliquotaRTC dados = FAliquotaCarregada;
    dados.Unidade = edUnidade->text();
    const QString ibs = edIBS->text().trimmed();
    const QString cbs = edCBS->text().trimmed();
    dados.IBSInformado = !ibs.isEmpty();
    dados.CBSInformado = !cbs.isEmpty();
    const auto vIBS = platform::base::LerValorDigitado(ibs);
    const auto vCBS = platform::base::LerValorDigitado(cbs);
    // A blank field is accepted as not given; text that is present must parse. This check also
    // guarantees that the optionals dereferenced below hold a value.
    if ((dados.IBSInformado && !vIBS) || (dados.CBSInformado && !vCBS)) {
        lblEstadoANP->setText(QString::fromUtf8("Informe alíquotas válidas ou deixe em branco."));
        return;
    }
    dados.IBS = dados.IBSInformado ? *vIBS : Currency();
    dados.CBS = dados.CBSInformado ? *vCBS : Currency();
    QString mensagem;
    const int resultado =
        GravarAliquotaANP(*FANP, FOriginal.Codigo, FAliquotaCarregada, dados,
                          FOriginal.RTCRegra.DtIniVigencia.value_or(QDate()), mensagem);
    lblEstadoANP->setText(mensagem);
    // On 1 the saved values become the loaded ones, so the user can go on editing without another
    // load. On 2 saving is blocked until CarregarANP succeeds again. Other results show their
    // message and leave the button enabled for another try.
    if (resultado == 1) {
        // Brings the copy in line with the stored form of the unit: " l " is kept as "L".
        dados.Unidade = dados.Unidade.trimmed().toUpper();
        dados.Presente = true;
        FAliquotaCarregada = dados;
        lblEstadoANP->setText(
            (QString::fromUtf8("Alíquotas gravadas e confirmadas. ") + mensagem).trimmed());
    } else if (resultado == 2) {
        btGravarANP->setEnabled(false);
    }
}

// Reverses AbrirANP in the same safe order, enabling the rule page before closing the rates page.
// It saves nothing, so rates typed but not saved are not written.
void TfrmRTCRegraCadastro::VoltarRegra() {
    pgcRegra->setTabEnabled(0, true);
    pgcRegra->setCurrentIndex(0);
    pgcRegra->setTabEnabled(1, false);
    btConfirma->setEnabled(true);
}

TfrmRTCRegraManutencao::TfrmRTCRegraManutencao(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmRTCRegraManutencao"));
    gridDados->DefinirColunas({{"CODIGO", QStringLiteral("Classificacao"), 110},
                               {"DT_INI_VIGENCIA", QStringLiteral("Inicio vigencia"), 100},
                               {"DT_FIM_VIGENCIA", QStringLiteral("Fim vigencia"), 100},
                               {"CST_IBSCBS", QStringLiteral("CST"), 60},
                               {"DESCRICAO", QStringLiteral("Descricao"), 420}});
}

// The controller uses a repository built on *Conexao and belongs to the base class, whose
// destructor runs after this class's members are gone. Dropping it here makes it end while the
// connection still exists.
TfrmRTCRegraManutencao::~TfrmRTCRegraManutencao() {
    AdotarControleCadastro(nullptr);
}

// The base opens first, then the connection, the controller that uses it and the search fields;
// the search is applied last, once all of them are in place.
void TfrmRTCRegraManutencao::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                   bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    auto repositorio = std::make_shared<TRepositorioRTCRegraRegistro>(*Conexao);
    auto controle = std::make_unique<framework::TControleCadastroTipado<TRegistroRTCRegra>>(
        *this, Lista, repositorio, PodeExportar, true,
        [this](const TRegistroRTCRegra& registro) -> IEditorCadastro* {
            // The editor is a child of this screen and shares its connection, both for the rates
            // repository and for the catalogue lookups.
            auto* aba = new TfrmRTCRegraCadastro(this);
            aba->Abrir(registro, std::make_shared<TRepositorioAliquotaANPFireDAC>(*Conexao),
                       Conexao.get());
            return aba;
        },
        [](IEditorCadastro& editor) { return dynamic_cast<TfrmRTCRegraCadastro&>(editor).Ler(); },
        NovaRegraRTC, PrepararRegraRTC, IdentificarRegraRTC, DescreverRegraRTC);
    IniciarControleCadastro(std::move(controle));
    using framework::TCampoBusca;
    using framework::TModoBusca;
    ConfigurarBusca(QString::fromUtf8("Buscar por classificação, CST ou descrição"),
                    {TCampoBusca::Criar("CODIGO", QString::fromUtf8("Classificação"),
                                        TModoBusca::bmContem, QString(), true),
                     TCampoBusca::Criar("CST_IBSCBS", QStringLiteral("CST IBS/CBS"),
                                        TModoBusca::bmContem, QString(), true),
                     TCampoBusca::Criar("DESCRICAO", QString::fromUtf8("Descrição"),
                                        TModoBusca::bmContem, QString(), true)});
    ReaplicarBusca();
}

TfrmRTCRegraManutencao* TfrmRTCRegraManutencao::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmRTCRegraManutencao>(AOwner,
                                                                                  kMenuRegrasRTC);
}

}  // namespace tax
