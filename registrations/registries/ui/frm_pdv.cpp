/*
 * Provides the list and edit tabs for payment methods, installment plans, operators, waiters and
 * accounting accounts. The list tabs share TfrmListaRegistroPDV, which owns the connection and
 * detaches the controller before closing it. In Abrir a list tab runs the base setup, opens the
 * connection, builds its repository and starts the list, in that order. Payment methods and
 * installment plans also keep lookup tables, refilled by a callback and lent to the form when it
 * opens; the other three need only the record. In the forms one method spreads a record over the
 * widgets and Ler collects them into a new one, so the two must cover the same fields.
 */
#include "registrations/registries/ui/frm_pdv.h"

#include "framework/cadastro/store/repositorio_identificacao_cadastro.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "registrations/registries/core/natureza_lancamento.h"
#include "registrations/registries/store/repositorios_pdv.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace registrations {

namespace {

// Turns a table of value and caption into the caption and value order that TGrupoOpcoes takes:
// {"P", "Percentual"} becomes {"Percentual", "P"}, like the lists written out below. Captions are
// decoded as UTF-8 because they can carry accents, the stored values as Latin-1.
template <std::size_t N>
QVector<QPair<QString, QString>> Opcoes(
    const std::array<std::pair<const char*, const char*>, N>& a) {
    QVector<QPair<QString, QString>> r;
    for (const auto& [valor, legenda] : a)
        r.append({QString::fromUtf8(legenda), QString::fromLatin1(valor)});
    return r;
}

// Translates the record's "0 means none" into an invalid QVariant, so that a lookup shows no
// choice instead of searching for code 0. Negative codes count as none too; 7 gives QVariant(7).
// CodigoInteiro makes the return trip in Ler.
QVariant CodigoOuNada(int codigo) {
    return codigo > 0 ? QVariant(codigo) : QVariant();
}

// Loads every posting nature (code and description) for a lookup.
void CarregarNaturezas(platform::db::Connection& c, platform::db::MemoryTable& destino) {
    // Uses the natures' own registry definition, so no table or column name is repeated here and
    // the lookup follows that registry if it changes.
    framework::CarregarIdentificacoesCadastro(
        c, framework::ConfiguracaoDaDefinicaoCadastro(DefinicaoCadastroNaturezas()), destino);
}

}  // namespace

// Leaves Conexao empty: a tab that was built but never opened holds no connection, and the
// connection must not be dereferenced before AbrirConexao.
TfrmListaRegistroPDV::TfrmListaRegistroPDV(QWidget* parent)
    : framework::TfrmBasicaManutencao(parent) {}

// Detaches the controller for the derived lists as well, which is why they need no destructor of
// their own for it. It has to happen in this body, because Conexao is destroyed right after it and
// the base class only later.
TfrmListaRegistroPDV::~TfrmListaRegistroPDV() {
    AdotarControleCadastro(nullptr);
}

// Opens the connection and keeps ownership of it; callers get a reference only. Another call
// replaces the connection, which ends the earlier one and leaves references to it dangling, so
// Abrir calls this once and before the repository is built.
platform::db::Connection& TfrmListaRegistroPDV::AbrirConexao() {
    Conexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    return *Conexao;
}

// ---- Payment methods ----

TfrmFinalizadoraCadastroAba::TfrmFinalizadoraCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmFinalizadoraCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    // The code, text and number fields come from shared helpers, which keeps them alike across
    // these forms. Object names are given to widgets so that they can be found by name.
    edCodigo = CampoCodigoRegistro(tbsDados);
    edDescricao = CampoTextoRegistro(tbsDados, "edDescricao", kLimiteDescricaoFinalizadora);
    edTrocoMaximo = new TEditorMoeda(tbsDados);
    edTrocoMaximo->setObjectName(QStringLiteral("edTrocoMaximo"));
    rgTipo = new TGrupoOpcoes(QStringLiteral("Tipo de finalizadora *"), Opcoes(TiposFinalizadora()),
                              4, tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    auto* opcoes = new QGroupBox(QString::fromUtf8("Opções"), tbsDados);
    auto* grade = new QGridLayout(opcoes);
    // The check boxes are generated from ColunasOpcoesFinalizadora, the same table that Abrir and
    // Ler walk through, so an option added there gets its box, its loading and its reading without
    // a change here. The object name is "chk" followed by the column name.
    for (const auto& o : ColunasOpcoesFinalizadora()) {
        auto* c = new QCheckBox(QString::fromUtf8(o.Legenda), opcoes);
        c->setObjectName(QStringLiteral("chk") + QString::fromLatin1(o.Coluna));
        // The number of boxes made so far gives the cell, three to a row: the first goes to row 0,
        // column 0, and the fifth, with four already stored, to row 4 / 3 = 1, column 4 % 3 = 1.
        // The append therefore has to come after this line.
        grade->addWidget(c, int(chkOpcoes.size()) / 3, int(chkOpcoes.size()) % 3);
        chkOpcoes.append(c);
    }
    cbNatureza = new TLookupCodigo(tbsDados);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    cbPagamentoNFCe = new TLookupCodigo(tbsDados);
    cbPagamentoNFCe->setObjectName(QStringLiteral("cbPagamentoNFCe"));
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QString::fromUtf8("Troco máximo"), edTrocoMaximo);
    campos->addRow(rgTipo);
    campos->addRow(opcoes);
    campos->addRow(QString::fromUtf8("Natureza do lançamento"), cbNatureza);
    campos->addRow(QString::fromUtf8("Pagamento na NFC-e"), cbPagamentoNFCe);
    // Connected once all widgets exist, because TipoAlterado reaches for a check box and the type
    // group together.
    connect(rgTipo, &TGrupoOpcoes::valorAlterado, this, [this] { TipoAlterado(); });
}

// Loads the two lookups first, then the fields, then the lookup choices, since a code can be
// selected only after its entry is present. The tables belong to the list tab and are only read
// here.
void TfrmFinalizadoraCadastroAba::Abrir(const TRegistroFinalizadora& Registro,
                                        const platform::db::MemoryTable& Naturezas,
                                        const platform::db::MemoryTable& NFCe) {
    cbNatureza->Carregar(Naturezas);
    cbPagamentoNFCe->Carregar(NFCe);
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    // The record's general Valor field holds the maximum change for a payment method; in an
    // installment plan the same field holds the interest.
    edTrocoMaximo->DefinirValor(Registro.Valor);
    rgTipo->DefinirValor(Registro.Finalizadora.Tipo);
    for (const auto& o : ColunasOpcoesFinalizadora())
        Opcao(o.Opcao)->setChecked(Registro.Finalizadora.Opcoes.Contem(o.Opcao));
    cbNatureza->Selecionar(CodigoOuNada(Registro.Finalizadora.Natureza));
    cbPagamentoNFCe->Selecionar(CodigoOuNada(Registro.Finalizadora.PagamentoNFCe));
    // Called directly because setting the type may raise no signal, for instance when the new
    // record has the type already shown. Without it the financial option could keep the state of
    // the previous record.
    TipoAlterado();
}

// Only enables or disables the financial option according to the type. The tick itself is left as
// it was, so switching the type back and forth does not lose it, and Ler reports it even while the
// box is disabled.
void TfrmFinalizadoraCadastroAba::TipoAlterado() {
    Opcao(TOpcaoFinalizadora::ofIntegrarFinanceiro)
        ->setEnabled(TipoIntegraFinanceiro(rgTipo->Valor()));
}

// Starts from a default record, so whatever the form does not show keeps its default value and is
// not carried over from the record that was opened.
TRegistroFinalizadora TfrmFinalizadoraCadastroAba::Ler() const {
    TRegistroFinalizadora r;
    r.Codigo = edCodigo->text();
    r.Descricao = edDescricao->text();
    // Rounds to four decimals, with ties going to the even digit: 10.00005 becomes 10.0000 and
    // 10.00015 becomes 10.0002.
    r.Valor = edTrocoMaximo->Valor().RoundHalfEven(4);
    r.Finalizadora.Tipo = rgTipo->Valor();
    r.Finalizadora.Natureza = cbNatureza->CodigoInteiro();
    r.Finalizadora.PagamentoNFCe = cbPagamentoNFCe->CodigoInteiro();
    for (const auto& o : ColunasOpcoesFinalizadora())
        r.Finalizadora.Opcoes.Definir(o.Opcao, Opcao(o.Opcao)->isChecked());
    return r;
}

TfrmFinalizadoraManutencaoAba::TfrmFinalizadoraManutencaoAba(QWidget* parent)
    : TfrmListaRegistroPDV(parent) {
    setObjectName(QStringLiteral("frmFinalizadoraManutencaoAba"));
    // The type and the NFC-e payment are listed by name, while the form works with their codes.
    // The first text of each entry must match a column name in the rows the repository delivers.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 80},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 200},
                               {"TIPO_NOME", QStringLiteral("Tipo"), 110},
                               {"VALOR", QString::fromUtf8("Troco máximo"), 100},
                               {"PROTECAO", QStringLiteral("Sistema"), 70},
                               {"NFCE_NOME", QStringLiteral("Pagamento NFC-e"), 200}});
}

// The base Abrir comes first, named in full because an unqualified call would run this override
// again without end.
void TfrmFinalizadoraManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                          bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    // Must come before the list is started: the callback below dereferences Conexao whenever the
    // list asks for its lookups.
    auto& conexao = AbrirConexao();
    auto repositorio = std::make_shared<TRepositorioFinalizadoraRegistro>(conexao);
    IniciarListaComAbaAbertaPor<TRegistroFinalizadora, TfrmFinalizadoraCadastroAba>(
        *this, repositorio, PodeExportar, false,
        [this](TfrmFinalizadoraCadastroAba& Aba, const TRegistroFinalizadora& r) {
            // Passes the member tables as they are when the form opens, so natures or payment
            // codes reloaded since the list was started are offered.
            Aba.Abrir(r, Naturezas, PagamentosNFCe);
        },
        NovaFinalizadora, PrepararFinalizadora, IdentificarFinalizadora, DescreverFinalizadora,
        [this] {
            // Refills both lookup tables over the list's own connection. They live in the tab and
            // not in the form, so several openings can use one load.
            CarregarNaturezas(*Conexao, Naturezas);
            CarregarPagamentosNFCe(*Conexao, PagamentosNFCe);
        });
}

// Gives the base template the concrete tab type and its menu key. The class name in front is
// needed because this method hides the template.
TfrmFinalizadoraManutencaoAba* TfrmFinalizadoraManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmFinalizadoraManutencaoAba>(AOwner,
                                                                              kMenuFinalizadora);
}

// ---- Installment plans ----

TfrmParcelamentoCadastroAba::TfrmParcelamentoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmParcelamentoCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigoRegistro(tbsDados);
    edDescricao = CampoTextoRegistro(tbsDados, "edDescricao", kLimiteDescricaoParcelamento);
    edParcelas = CampoNumeroRegistro(tbsDados, "edParcelas");
    edIntervalo = CampoNumeroRegistro(tbsDados, "edIntervalo");
    edJuros = new TEditorMoeda(tbsDados);
    edJuros->setObjectName(QStringLiteral("edJuros"));
    cbNatureza = new TLookupCodigo(tbsDados);
    cbNatureza->setObjectName(QStringLiteral("cbNatureza"));
    // The letters P and V are what the record stores and the captions are only for display, so a
    // caption can be reworded freely while a changed letter would no longer match saved plans. D
    // and M in the next group follow the same rule.
    rgTipoJuro = new TGrupoOpcoes(QStringLiteral("Tipo de juro"),
                                  {{QStringLiteral("Percentual"), QStringLiteral("P")},
                                   {QStringLiteral("Valor"), QStringLiteral("V")}},
                                  2, tbsDados);
    rgPeriodicidade = new TGrupoOpcoes(QStringLiteral("Periodicidade"),
                                       {{QString::fromUtf8("Diário"), QStringLiteral("D")},
                                        {QStringLiteral("Mensal"), QStringLiteral("M")}},
                                       2, tbsDados);
    chkPrimeiraAVista = new QCheckBox(QString::fromUtf8("Primeira parcela à vista"), tbsDados);
    chkDiferencaNaPrimeira =
        new QCheckBox(QString::fromUtf8("Diferença na primeira parcela"), tbsDados);
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Descrição *"), edDescricao);
    campos->addRow(QStringLiteral("Parcelas *"), edParcelas);
    campos->addRow(QStringLiteral("Intervalo (dias) *"), edIntervalo);
    campos->addRow(QStringLiteral("Juros"), edJuros);
    campos->addRow(QString::fromUtf8("Natureza do lançamento *"), cbNatureza);
    campos->addRow(rgTipoJuro);
    campos->addRow(rgPeriodicidade);
    campos->addRow(chkPrimeiraAVista);
    campos->addRow(chkDiferencaNaPrimeira);
}

// Loads the natures before selecting one and takes everything else from the record. The alias p
// only shortens access to the nested plan data and copies nothing.
void TfrmParcelamentoCadastroAba::Abrir(const TRegistroParcelamento& Registro,
                                        const platform::db::MemoryTable& Naturezas) {
    cbNatureza->Carregar(Naturezas);
    const TDadosParcelamento& p = Registro.Parcelamento;
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    // A spin box clamps setValue to its range, so Ler returns the stored number only if it lies
    // within the range CampoNumeroRegistro sets. The interval below behaves the same.
    edParcelas->setValue(p.Quantidade);
    edIntervalo->setValue(p.Intervalo);
    edJuros->DefinirValor(Registro.Valor);
    cbNatureza->Selecionar(CodigoOuNada(p.Natureza));
    rgTipoJuro->DefinirValor(p.TipoJuro);
    rgPeriodicidade->DefinirValor(p.Periodicidade);
    chkPrimeiraAVista->setChecked(p.PrimeiraAVista);
    chkDiferencaNaPrimeira->setChecked(p.DiferencaNaPrimeira);
}

TRegistroParcelamento TfrmParcelamentoCadastroAba::Ler() const {
    TRegistroParcelamento r;
    r.Codigo = edCodigo->text();
    r.Descricao = edDescricao->text();
    // Interest is rounded to four decimals like the maximum change, whether it is a percentage or
    // an amount: 1.23445 becomes 1.2344, the even neighbour.
    r.Valor = edJuros->Valor().RoundHalfEven(4);
    // This must stay a reference: the assignments below write into r through it, and with a copy
    // the returned record would keep default plan data.
    TDadosParcelamento& p = r.Parcelamento;
    p.Quantidade = edParcelas->value();
    p.Intervalo = edIntervalo->value();
    p.Natureza = cbNatureza->CodigoInteiro();
    p.TipoJuro = rgTipoJuro->Valor();
    p.Periodicidade = rgPeriodicidade->Valor();
    p.PrimeiraAVista = chkPrimeiraAVista->isChecked();
    p.DiferencaNaPrimeira = chkDiferencaNaPrimeira->isChecked();
    return r;
}

TfrmParcelamentoManutencaoAba::TfrmParcelamentoManutencaoAba(QWidget* parent)
    : TfrmListaRegistroPDV(parent) {
    setObjectName(QStringLiteral("frmParcelamentoManutencaoAba"));
    // The plan's own columns are named directly, and NATUREZA_NOME adds the description of the
    // nature next to them, where the form keeps only its code.
    gridDados->DefinirColunas(
        {{"CODIGO", QString::fromUtf8("Código"), 80},
         {"DESCRICAO", QString::fromUtf8("Descrição"), 220},
         {"PRC_QUANTPARCELAS", QStringLiteral("Parcelas"), 80},
         {"PRC_INTERVALO", QStringLiteral("Intervalo (dias)"), 100},
         {"PRC_PRIMEIRAAVISTA", QString::fromUtf8("Primeira à vista"), 110},
         {"PRC_DIFERENCA1PARCELA", QString::fromUtf8("Diferença na primeira"), 130},
         {"NATUREZA_NOME", QString::fromUtf8("Natureza do lançamento"), 220}});
}

// Follows the payment method list, with one lookup table instead of two: the natures are reloaded
// by the last callback and handed to the form when it opens.
void TfrmParcelamentoManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                          bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    auto& conexao = AbrirConexao();
    auto repositorio = std::make_shared<TRepositorioParcelamentoRegistro>(conexao);
    IniciarListaComAbaAbertaPor<TRegistroParcelamento, TfrmParcelamentoCadastroAba>(
        *this, repositorio, PodeExportar, false,
        [this](TfrmParcelamentoCadastroAba& Aba, const TRegistroParcelamento& r) {
            Aba.Abrir(r, Naturezas);
        },
        NovoParcelamento, PrepararParcelamento, IdentificarParcelamento, DescreverParcelamento,
        [this] { CarregarNaturezas(*Conexao, Naturezas); });
}

TfrmParcelamentoManutencaoAba* TfrmParcelamentoManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmParcelamentoManutencaoAba>(AOwner,
                                                                              kMenuParcelamento);
}

// ---- Operators and waiters ----

TfrmOperadorCadastroAba::TfrmOperadorCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmOperadorCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigoRegistro(tbsDados);
    edDescricao = CampoTextoRegistro(tbsDados, "edDescricao", kLimiteNomeOperador);
    // The length limit is given to the password field itself and differs by registry: waiters pass
    // their own constant.
    edSenha = new TCampoSenhaGuardada(kLimiteSenhaOperador, tbsDados);
    edSenha->setObjectName(QStringLiteral("edSenha"));
    rgTipo = new TGrupoOpcoes(QStringLiteral("Tipo de operador"),
                              {{QStringLiteral("Supervisor"), QStringLiteral("S")},
                               {QStringLiteral("Operador"), QStringLiteral("O")},
                               {QStringLiteral("Vendedor"), QStringLiteral("V")}},
                              3, tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QStringLiteral("Nome *"), edDescricao);
    campos->addRow(QStringLiteral("Senha *"), edSenha);
    campos->addRow(rgTipo);
}

// Needs no lookup tables, so the record alone is enough to fill the form. The stored password goes
// in through the field's own setter and not through setText, which leaves its presentation to that
// widget.
void TfrmOperadorCadastroAba::AbrirRegistro(const TRegistroOperador& Registro) {
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    edSenha->DefinirSenhaArmazenada(Registro.Senha);
    rgTipo->DefinirValor(Registro.TipoOperador);
}

TRegistroOperador TfrmOperadorCadastroAba::Ler() const {
    // The record is filled by position, in the order code, name, password, type. These are texts,
    // so swapping two of them would still compile and put a value in the wrong field.
    return {edCodigo->text().trimmed(), edDescricao->text(), edSenha->text(), rgTipo->Valor()};
}

TfrmOperadorManutencaoAba::TfrmOperadorManutencaoAba(QWidget* parent)
    : TfrmListaRegistroPDV(parent) {
    setObjectName(QStringLiteral("frmOperadorManutencaoAba"));
    // The type column shows the stored letter, S, O or V, and not the caption used in the form.
    // The password is not among the columns.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 80},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 300},
                               {"OPE_TIPO", QStringLiteral("Tipo"), 60}});
}

void TfrmOperadorManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                      bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    auto& conexao = AbrirConexao();
    auto repositorio = std::make_shared<TRepositorioOperadorRegistro>(conexao);
    // Uses the simpler starter: there is no lambda to open the form and no refresh callback,
    // because the form depends on nothing but the record.
    IniciarListaComAba<TRegistroOperador, TfrmOperadorCadastroAba>(
        *this, repositorio, PodeExportar, NovoOperador, PrepararOperador, IdentificarOperador,
        DescreverOperador);
}

TfrmOperadorManutencaoAba* TfrmOperadorManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmOperadorManutencaoAba>(AOwner, kMenuOperador);
}

TfrmGarcomCadastroAba::TfrmGarcomCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmGarcomCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigoRegistro(tbsDados);
    edDescricao = CampoTextoRegistro(tbsDados, "edDescricao", kLimiteNomeGarcom);
    edSenha = new TCampoSenhaGuardada(kLimiteSenhaGarcom, tbsDados);
    edSenha->setObjectName(QStringLiteral("edSenha"));
    chkPodeCancelar = new QCheckBox(QStringLiteral("Pode cancelar"), tbsDados);
    chkPodeTransferir = new QCheckBox(QStringLiteral("Pode transferir"), tbsDados);
    chkPodeReimprimir = new QCheckBox(QStringLiteral("Pode reimprimir"), tbsDados);
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QStringLiteral("Nome *"), edDescricao);
    campos->addRow(QStringLiteral("Senha *"), edSenha);
    campos->addRow(chkPodeCancelar);
    campos->addRow(chkPodeTransferir);
    campos->addRow(chkPodeReimprimir);
}

// Mirrors Ler field by field; the three permissions are independent of one another, so any
// combination of ticks is kept.
void TfrmGarcomCadastroAba::AbrirRegistro(const TRegistroGarcom& Registro) {
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edDescricao->setText(Registro.Descricao);
    edSenha->DefinirSenhaArmazenada(Registro.Senha);
    chkPodeCancelar->setChecked(Registro.PodeCancelar);
    chkPodeTransferir->setChecked(Registro.PodeTransferir);
    chkPodeReimprimir->setChecked(Registro.PodeReimprimir);
}

// Only the code is trimmed. Name and password are returned exactly as the widgets give them, so
// spaces at either end survive this step.
TRegistroGarcom TfrmGarcomCadastroAba::Ler() const {
    TRegistroGarcom r;
    r.Codigo = edCodigo->text().trimmed();
    r.Descricao = edDescricao->text();
    r.Senha = edSenha->text();
    r.PodeCancelar = chkPodeCancelar->isChecked();
    r.PodeTransferir = chkPodeTransferir->isChecked();
    r.PodeReimprimir = chkPodeReimprimir->isChecked();
    return r;
}

TfrmGarcomManutencaoAba::TfrmGarcomManutencaoAba(QWidget* parent) : TfrmListaRegistroPDV(parent) {
    setObjectName(QStringLiteral("frmGarcomManutencaoAba"));
    // Lists only code and name; the three permissions are seen by opening the waiter.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 80},
                               {"DESCRICAO", QString::fromUtf8("Descrição"), 400}});
}

// Same sequence as the operator list: base setup, connection, repository, start. The repository is
// built on the connection and so cannot come before it.
void TfrmGarcomManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                    bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    auto& conexao = AbrirConexao();
    auto repositorio = std::make_shared<TRepositorioGarcomRegistro>(conexao);
    IniciarListaComAba<TRegistroGarcom, TfrmGarcomCadastroAba>(*this, repositorio, PodeExportar,
                                                               NovoGarcom, PrepararGarcom,
                                                               IdentificarGarcom, DescreverGarcom);
}

TfrmGarcomManutencaoAba* TfrmGarcomManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmGarcomManutencaoAba>(AOwner, kMenuGarcom);
}

// ---- Chart of accounts ----

TfrmContaContabilCadastroAba::TfrmContaContabilCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmContaContabilCadastroAba"));
    SetTudoMaisculo(false);
    auto* campos = new QFormLayout(tbsDados);
    edCodigo = CampoCodigoRegistro(tbsDados);
    edNivel = CampoNumeroRegistro(tbsDados, "edNivel");
    // The account's name sits in edNome but travels in the record's Descricao, which is also the
    // column the list shows as the account name.
    edNome = CampoTextoRegistro(tbsDados, "edNome", kLimiteNomeConta);
    edCodigoAnalitico = CampoTextoRegistro(tbsDados, "edCodigoAnalitico", kLimiteCodigoAnalitico);
    edCodigoRFB = CampoTextoRegistro(tbsDados, "edCodigoRFB", kLimiteCodigoRFB);
    // The mask set below allows twelve letters or digits and then two digits. Its > raises typed
    // letters to capitals, which is what lets Ler accept only A to Z, and its _ marks the places
    // still empty.
    edCNPJ = new QLineEdit(tbsDados);
    edCNPJ->setObjectName(QStringLiteral("edCNPJ"));
    // Digits or capital letters (the alphanumeric CNPJ) except the two check digits.
    edCNPJ->setInputMask(QStringLiteral(">nn.nnn.nnn/nnnn-99;_"));
    edCNPJ->setFixedWidth(160);
    rgTipo = new TGrupoOpcoes(QStringLiteral("Tipo da conta"),
                              {{QString::fromUtf8("Análitica"), QStringLiteral("A")},
                               {QString::fromUtf8("Sintética"), QStringLiteral("S")}},
                              1, tbsDados);
    rgTipo->setObjectName(QStringLiteral("rgTipo"));
    // The natures of an account come from a shared table, so they pass through Opcoes to get the
    // caption first; the two account types above are already written in that order.
    rgNatureza = new TGrupoOpcoes(QStringLiteral("Natureza da conta"),
                                  Opcoes(NaturezasContaContabil()), 3, tbsDados);
    rgNatureza->setObjectName(QStringLiteral("rgNatureza"));
    campos->addRow(QString::fromUtf8("Código"), edCodigo);
    campos->addRow(QString::fromUtf8("Nível"), edNivel);
    campos->addRow(QStringLiteral("Nome da conta"), edNome);
    campos->addRow(QString::fromUtf8("Código da conta analítica"), edCodigoAnalitico);
    campos->addRow(QString::fromUtf8("Código da conta na RFB"), edCodigoRFB);
    campos->addRow(QStringLiteral("CNPJ do estabelecimento"), edCNPJ);
    campos->addRow(rgTipo);
    campos->addRow(rgNatureza);
}

void TfrmContaContabilCadastroAba::AbrirRegistro(const TRegistroContaContabil& Registro) {
    const TDadosContaContabil& c = Registro.ContaContabil;
    edCodigo->setText(Registro.Codigo);
    lbCodigo->setText(Registro.Codigo);
    edNivel->setValue(c.Nivel);
    edNome->setText(Registro.Descricao);
    edCodigoAnalitico->setText(c.CodigoAnalitico);
    edCodigoRFB->setText(c.CodigoRFB);
    // The mask adds the punctuation, so a bare value is enough: AB123456000199 is shown as
    // AB.123.456/0001-99.
    edCNPJ->setText(c.CNPJ);
    rgTipo->DefinirValor(c.Tipo);
    rgNatureza->DefinirValor(c.Natureza);
}

TRegistroContaContabil TfrmContaContabilCadastroAba::Ler() const {
    TRegistroContaContabil r;
    r.Codigo = edCodigo->text();
    r.Descricao = edNome->text();
    TDadosContaContabil& c = r.ContaContabil;
    c.Nivel = edNivel->value();
    c.Tipo = rgTipo->Valor();
    c.Natureza = rgNatureza->Valor();
    c.CodigoAnalitico = edCodigoAnalitico->text();
    c.CodigoRFB = edCodigoRFB->text();
    // With a mask, text() leaves out the blanks but keeps the punctuation, so only digits and
    // capital letters are copied: AB.123.456/0001-99 gives AB123456000199. An empty field reads
    // "../-" and yields an empty CNPJ, and a partly filled one yields just the characters typed.
    for (QChar ch : edCNPJ->text())
        if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ||
            (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')))
            c.CNPJ += ch;
    return r;
}

TfrmContaContabilManutencaoAba::TfrmContaContabilManutencaoAba(QWidget* parent)
    : TfrmListaRegistroPDV(parent) {
    setObjectName(QStringLiteral("frmContaContabilManutencaoAba"));
    // DATA_ALTERACAO appears only in the list; the form neither shows it nor returns it from Ler.
    // Type and nature are listed by name, while the form stores their codes.
    gridDados->DefinirColunas({{"CODIGO", QString::fromUtf8("Código"), 80},
                               {"DESCRICAO", QStringLiteral("Nome da conta"), 220},
                               {"NIVEL", QString::fromUtf8("Nível"), 60},
                               {"TIPO_NOME", QStringLiteral("Tipo"), 100},
                               {"NATUREZA_NOME", QStringLiteral("Natureza"), 160},
                               {"COD_CONTA_ANALITICA", QString::fromUtf8("Conta analítica"), 140},
                               {"COD_CONTA_RFB", QStringLiteral("Conta na RFB"), 120},
                               {"CNPJ_ESTABELECIMENTO", QStringLiteral("CNPJ"), 130},
                               {"DATA_ALTERACAO", QString::fromUtf8("Data da alteração"), 140}});
}

// As with operators and waiters, the form is filled from the record alone, so no lookup is loaded
// when the list refreshes.
void TfrmContaContabilManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                           bool PodeExportar) {
    framework::TfrmBasicaManutencao::Abrir(Permissoes, PodeExportar);
    auto& conexao = AbrirConexao();
    auto repositorio = std::make_shared<TRepositorioContaContabilRegistro>(conexao);
    IniciarListaComAba<TRegistroContaContabil, TfrmContaContabilCadastroAba>(
        *this, repositorio, PodeExportar, NovaContaContabil, PrepararContaContabil,
        IdentificarContaContabil, DescreverContaContabil);
}

TfrmContaContabilManutencaoAba* TfrmContaContabilManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return TfrmBasicaManutencao::AbrirPeloMenu<TfrmContaContabilManutencaoAba>(AOwner,
                                                                               kMenuContaContabil);
}

}  // namespace registrations
