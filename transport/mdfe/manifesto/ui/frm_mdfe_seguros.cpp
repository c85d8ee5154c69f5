/*
 * Lists the cargo insurers of a manifest and edits one of them, with its endorsement numbers, in
 * an editor embedded in the list. The list reads its rows into a memory table; its buttons hand
 * the current row's policy and CNPJ to the editor or to the deletion. The editor reads the insurer
 * again by that pair, gathers endorsement numbers in memory, and Gravar writes everything together
 * along with the pair it was opened with. The list is then reloaded. On both tabs Abrir comes
 * first, since it sets the manifest and connection definition that loading, saving and deleting
 * use.
 */
#include "transport/mdfe/manifesto/ui/frm_mdfe_seguros.h"

#include "platform/base/recusa.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/store/operacoes_mdfe_firedac.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace transport {

namespace {
// The insurer's CNPJ as the tab masks it, letters allowed for the alphanumeric CNPJ.
const QString kMascaraCNPJ = QStringLiteral(">NN.NNN.NNN/NNNN-99;_");
}  // namespace

TfrmMDFeSeguros::TfrmMDFeSeguros(QWidget* parent)
    : TfrmMDFeListaComEditor(parent, QStringLiteral("frmMDFeSeguros"),
                             QStringLiteral("Seguros da carga"), QStringLiteral("Retornar"),
                             QStringLiteral("Voltar ao manifesto")) {
    grdSeguros = GradeSimples(FSeguros, tbsDados, QStringLiteral("grdSeguros"),
                              {{"NOME", "Nome da seguradora", 300},
                               {"CNPJ", "CNPJ", 150},
                               {"APOLICE", QString::fromUtf8("Apólice"), 150}});
    Corpo()->addWidget(grdSeguros, 1);
    // Two empty strings tell the editor that the insurer is new. "Alterar" passes the current
    // row's key policy first and CNPJ second, the order Editar expects.
    LigarLista(
        FSeguros, grdSeguros, [this] { Editar({}, {}); },
        [this] {
            Editar(TextoAtual(FSeguros, QStringLiteral("APOLICE")),
                   TextoAtual(FSeguros, QStringLiteral("CNPJ")));
        },
        [this] { Excluir(); });
}

void TfrmMDFeSeguros::Abrir(int Numero, int Serie, const QString& Definicao) {
    DefinirManifesto(Numero, Serie, Definicao);
    Carregar();
}

// Also runs after a save and after a deletion, so the grid shows what the database holds rather
// than what was typed.
void TfrmMDFeSeguros::Carregar() {
    CarregarSegurosMDFe(FSeguros, FNumero, FSerie, FDefinicao);
    ExibirLinhas();
}

void TfrmMDFeSeguros::Editar(const QString& Apolice, const QString& CNPJ) {
    // The opening lambda may capture by reference because AbrirEditor calls it before returning.
    // The reload lambda is kept until the save, so it captures just this.
    AbrirEditor<TfrmMDFeSegurosCadastro>(
        [&](TfrmMDFeSegurosCadastro& e) { e.Abrir(FNumero, FSerie, Apolice, CNPJ, FDefinicao); },
        [this] { Carregar(); });
}

void TfrmMDFeSeguros::Excluir() {
    // The key is copied out of the table first, because the reload replaces the rows it comes
    // from.
    const QString cnpj = TextoAtual(FSeguros, QStringLiteral("CNPJ"));
    const QString apolice = TextoAtual(FSeguros, QStringLiteral("APOLICE"));
    ExcluirERecarregar([&] { ExcluirSeguroMDFe(FNumero, FSerie, cnpj, apolice, FDefinicao); },
                       [this] { Carregar(); });
}

TfrmMDFeSegurosCadastro::TfrmMDFeSegurosCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    auto* raiz = ColunaDaAba(*this, QStringLiteral("frmMDFeSegurosCadastro"),
                             QStringLiteral("Seguro da carga"));

    auto* responsavel = new QHBoxLayout;
    cbResponsavel = new QComboBox(tbsDados);
    cbResponsavel->setObjectName(QStringLiteral("cbResponsavel"));
    // The code travels as item data beside the text; Abrir finds the item by it and Gravar reads
    // it back.
    for (const auto& [codigo, texto] : ResponsaveisSeguroMDFe())
        cbResponsavel->addItem(texto, codigo);
    // Nothing is preselected, and a negative index is what the checks below take as no choice.
    cbResponsavel->setCurrentIndex(-1);
    CampoRotulado(responsavel, QString::fromUtf8("Responsável pelo Seguro*"), cbResponsavel, 2);
    edDocumento = new QLineEdit(tbsDados);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    // With a mask, text() carries the separators: 11222333000181 reads back as 11.222.333/0001-81.
    // Code that compares or stores the value therefore passes it through DocumentoSemMascara.
    edDocumento->setInputMask(kMascaraCNPJ);
    CampoRotulado(responsavel, QStringLiteral("Documento"), edDocumento, 1);
    raiz->addLayout(responsavel);

    gbSeguradora = new QGroupBox(QString::fromUtf8("Informações da Seguradora"), tbsDados);
    gbSeguradora->setObjectName(QStringLiteral("gbSeguradora"));
    auto* seguradora = new QHBoxLayout(gbSeguradora);
    edNome = new QLineEdit(gbSeguradora);
    edNome->setObjectName(QStringLiteral("edNome"));
    edNome->setMaxLength(100);
    CampoRotulado(seguradora, QStringLiteral("Nome da Seguradora*"), edNome, 3);
    edCNPJ = new QLineEdit(gbSeguradora);
    edCNPJ->setObjectName(QStringLiteral("edCNPJ"));
    edCNPJ->setInputMask(kMascaraCNPJ);
    CampoRotulado(seguradora, QStringLiteral("CNPJ*"), edCNPJ, 1);
    edApolice = new QLineEdit(gbSeguradora);
    edApolice->setObjectName(QStringLiteral("edApolice"));
    edApolice->setMaxLength(20);
    CampoRotulado(seguradora, QString::fromUtf8("Número da Apólice*"), edApolice, 1);
    raiz->addWidget(gbSeguradora);

    // The definition is filled by position, so the order matters: 50 is the length allowed for a
    // number and 300 the column's width. The last callback is what locks and unlocks CNPJ and
    // policy as numbers come and go.
    FListaAverbacoes = CriarListaNumerosMDFe(
        tbsDados, FAverbacoes,
        {QString::fromUtf8("Lista de Números da Averbação"), QStringLiteral("gbAverbacoes"),
         QStringLiteral("Averbacao"), QString::fromUtf8("Número da Averbação"),
         QStringLiteral("NAVER"), 50, QStringLiteral("grdAverbacoes"),
         QString::fromUtf8("Número da averbação"), 300},
        [this](const QString& Averbacao) { return ConferirAverbacao(Averbacao); },
        [this] { AtualizarEstado(); });
    // These members point at the widgets the helper built. They must be assigned before the
    // AtualizarEstado below, which uses btExcluirAverbacao.
    gbAverbacoes = FListaAverbacoes.Grupo;
    edAverbacao = FListaAverbacoes.Numero;
    btIncluirAverbacao = FListaAverbacoes.Incluir;
    btExcluirAverbacao = FListaAverbacoes.Excluir;
    grdAverbacoes = FListaAverbacoes.Grade;
    raiz->addWidget(gbAverbacoes, 1);
    AtualizarEstado();
}

void TfrmMDFeSegurosCadastro::Abrir(int Numero, int Serie, const QString& ApoliceAnterior,
                                    const QString& CNPJAnterior, const QString& Definicao) {
    DefinirManifesto(Numero, Serie, Definicao);
    // The pair is kept apart from the fields because the user may change both. Gravar passes it on
    // so the write can replace the old record: opened as AP1 and saved as AP2, AP1 is still the
    // one to replace.
    FCNPJAnterior = CNPJAnterior;
    FApoliceAnterior = ApoliceAnterior;
    CarregarSegurosMDFe(FSeguros, Numero, Serie, Definicao);
    CarregarAverbacoesMDFe(FAverbacoes, Numero, Serie, CNPJAnterior, ApoliceAnterior, Definicao);
    if (!CNPJAnterior.isEmpty()) {
        // A refusal here leaves before the editor is shown, and AbrirEditor deletes it. The policy
        // is part of the search because the CNPJ alone does not identify a record.
        if (!FSeguros.Locate({QStringLiteral("CNPJ"), QStringLiteral("APOLICE")},
                             {CNPJAnterior, ApoliceAnterior}))
            throw platform::base::ERecusa(mensagens_mdfe::kSeguroNaoEncontrado);
        cbResponsavel->setCurrentIndex(
            cbResponsavel->findData(FSeguros.Value(QStringLiteral("ID_RESPONSAVEL")).toInt()));
        edDocumento->setText(FSeguros.Value(QStringLiteral("ID_CNPJCPF")).toString().trimmed());
        edNome->setText(FSeguros.Value(QStringLiteral("NOME")).toString());
        edCNPJ->setText(CNPJAnterior);
        edApolice->setText(ApoliceAnterior);
    }
    // Making the first number current before the update lets AtualizarEstado enable "Excluir",
    // which needs a row number of zero or more.
    FAverbacoes.First();
    grdAverbacoes->Recarregar();
    AtualizarEstado();
}

// Active() is tested first because the constructor already calls this, before Abrir has loaded the
// endorsements.
void TfrmMDFeSegurosCadastro::AtualizarEstado() {
    const bool temAverbacoes = FAverbacoes.Active() && !FAverbacoes.IsEmpty();
    // The endorsements are keyed by the insurer's CNPJ and policy.
    edCNPJ->setEnabled(!temAverbacoes);
    edApolice->setEnabled(!temAverbacoes);
    btExcluirAverbacao->setEnabled(temAverbacoes && FAverbacoes.RecNo() >= 0);
}

bool TfrmMDFeSegurosCadastro::ConferirAverbacao(const QString& Averbacao) {
    // The first field missing takes the focus.
    const std::pair<TCampoSeguroMDFe, QWidget*> campos[] = {
        {TCampoSeguroMDFe::Responsavel, cbResponsavel},
        {TCampoSeguroMDFe::Nome, edNome},
        {TCampoSeguroMDFe::CNPJ, edCNPJ},
        {TCampoSeguroMDFe::Averbacao, edAverbacao},
        {TCampoSeguroMDFe::Apolice, edApolice},
    };
    // The rule names the first missing field and the table above turns it into a widget. With a
    // responsible chosen and no name it answers Nome, so edNome takes the focus and nothing is
    // added. An answer that matches no entry means the number may be added.
    const TCampoSeguroMDFe falta =
        FaltaParaAverbacao(cbResponsavel->currentIndex() >= 0, edNome->text(),
                           DocumentoSemMascara(edCNPJ->text()), Averbacao, edApolice->text());
    for (const auto& [campo, editor] : campos)
        if (campo == falta) {
            editor->setFocus();
            return false;
        }
    return true;
}

// Refusals are thrown, not shown here: the editor closes when this returns, so an exception keeps
// it open with the typed values.
void TfrmMDFeSegurosCadastro::Gravar() {
    const QString cnpj = DocumentoSemMascara(edCNPJ->text());
    if (!SeguroCompleto(cbResponsavel->currentIndex() >= 0, edNome->text(), cnpj,
                        edApolice->text()))
        throw platform::base::ERecusa(mensagens_telas_mdfe::kInformeSeguro);
    TSeguroMDFe seguro;
    seguro.Responsavel = cbResponsavel->currentData().toInt();
    // The responsible's document takes no part in the completeness check above, so an insurer can
    // be saved without it.
    seguro.DocumentoResponsavel = DocumentoSemMascara(edDocumento->text());
    seguro.Nome = edNome->text().trimmed();
    seguro.CNPJ = cnpj;
    seguro.Apolice = edApolice->text().trimmed();
    // The numbers are read by position, so NAVER has to stay the first column of this table.
    for (int i = 0; i < FAverbacoes.RecordCount(); ++i)
        seguro.Averbacoes << FAverbacoes.ValueAt(i, 0).toString().trimmed();
    try {
        GravarSeguroMDFe(FNumero, FSerie, FCNPJAnterior, FApoliceAnterior, seguro, FDefinicao);
    } catch (const EOperacaoMDFeIndeterminada&) {
        // The write may or may not have reached the database, so saving again is blocked.
        // Rethrowing keeps the editor open and lets the button's command show the notice.
        btConfirma->setEnabled(false);
        gbSeguradora->setEnabled(false);
        gbAverbacoes->setEnabled(false);
        throw;
    }
}

}  // namespace transport
