/*
 * Builds the editable grids over the draft's in-memory tables and fills or empties those tables
 * from user actions. CriarGrade labels a table's fields, asks ColunasLista for the columns and
 * hooks the grid's callbacks to the form, while kExclusoes supplies the deletion texts by group. A
 * button and a file drop both end in ImportarCSV, which loads the NF-e table and can also rewrite
 * the cargo value and the quantities. FRascunho holds the rows, so code that changes a table
 * directly must call Recarregar on its grid afterwards. FGravando blocks the user's deletions,
 * clearing and imports while it is set.
 */
#include "transport/cte/editor/ui/frm_cte_cadastro.h"

// The CT-e editor's lists: their grids, the deletion of a row, the NF-e keys of a CSV file or a
// dropped file.
#include "transport/cte/editor/core/colunas_cte_editor.h"
#include "transport/cte/editor/core/importacao_nfe_csv.h"
#include "transport/cte/editor/store/rascunho_cte.h"
#include "transport/cte/editor/ui/frm_cte_nf_cadastro.h"
#include "transport/cte/tables/store/edicao_cte.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/dialogo_arquivo.h"
#include "platform/ui/grade_dados.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QUrl>

namespace transport {

using framework::MB_DEFBUTTON2;
using framework::mrOk;
using framework::mrYes;
using framework::TMensagemControl;
using platform::base::Currency;
using platform::db::MemoryTable;
using T = TColunaListaCTe::TTipo;
using G = TGrupoEdicaoCTe;

namespace {

// Holds one file chooser for the whole process, shared by every instance of the form. An empty
// function means that ImportarCSV opens the platform's file dialog instead.
std::function<QString()>& EscolhaCSV() {
    static std::function<QString()> escolher;
    return escolher;
}

QString U(const char* t) {
    return QString::fromUtf8(t);
}

// Ties a group to the question asked before a deletion and the message shown when it fails. The
// pointers refer to string literals, so nothing has to be freed.
struct TExclusaoLista {
    G Grupo;
    const char* Pergunta;
    const char* Falha;
};
// Searched by Grupo, so the order of the entries doesn't matter. A group without an entry gets
// neither ConfirmarExclusao nor FalhaExclusao from CriarGrade.
const TExclusaoLista kExclusoes[] = {
    {G::geNFe, "Confirma exlusão da NFe selecionada ?", "Ocorreu erro ao excluir a NFe."},
    {G::geNotas, "Confirma exlusão da NF selecionada ?", "Ocorreu erro ao excluir a NF."},
    {G::geComponentes, "Confirma exclusão do Componente selecionado ?",
     "Ocorreu erro ao excluir o Componente."},
    {G::geQuantidades, "Confirma exclusão do Quantidade selecionada ?",
     "Ocorreu erro ao excluir a Quantidade."},
    {G::geSeguros, "Confirma exclusão do Seguro selecionado ?",
     "Ocorreu erro ao excluir o Seguro."},
    {G::geObservacoesContribuinte, "Confirma exlusão da Observação do Contribuinte selecionada ?",
     "Ocorreu erro ao excluir a Observação."},
    {G::geObservacoesFisco, "Confirma exlusão da Observação selecionada ?",
     "Ocorreu erro ao excluir a Observação do Fisco."},
    {G::geLacres, "Confirma exclusão do Lacre selecionado ?", "Ocorreu erro ao excluir o Lacre."},
    {G::geOrdensColeta, "Confirma exclusão da Ordem de Coleta selecionada ?",
     "Ocorreu erro ao excluir a Ordem de Coleta."},
    {G::geMotoristas, "Confirma exlusão do Motorista selecionado ?",
     "Ocorreu erro ao excluir o Motorista."},
    {G::gePassagens, "Confirma exlusão desta Passagem ? \r\n\r\n",
     "Ocorreu erro ao excluir o Passagem."},
};

}  // namespace

// Deletes the current row of geNotas itself instead of going through a grid's callbacks, yet takes
// its texts from the same kExclusoes entry. RecNo counts from zero: with 3 records, 0 to 2 pass
// and -1 or 3 returns before any question is asked.
void TfrmCTeCadastro::ExcluirNotaPapel() {
    MemoryTable& notas = FRascunho->Grupo(G::geNotas);
    if (FGravando || !notas.Active() || notas.RecNo() < 0 || notas.RecNo() >= notas.RecordCount())
        return;
    for (const TExclusaoLista& e : kExclusoes) {
        if (e.Grupo != G::geNotas)
            continue;
        if (TMensagemControl::ShowOkCancelar(QStringLiteral("Exclusão"), U(e.Pergunta),
                                             MB_DEFBUTTON2) != mrOk)
            return;
        try {
            // A row still being inserted or edited is cancelled first, so that Delete starts from
            // the browse state.
            if (notas.State() != MemoryTable::RowState::Browse)
                notas.Cancel();
            notas.Delete();
        } catch (const std::exception&) {
            TMensagemControl::ShowAviso(QStringLiteral("Erro"), U(e.Falha));
        }
        // Runs after a failure too, because the Cancel above may already have changed what the
        // grid should show.
        grdNotas->Recarregar();
        return;
    }
}

// Takes effect for imports started later in any instance of the form. Passing an empty function
// brings the platform dialog back.
void TfrmCTeCadastro::DefinirEscolhaCSV(std::function<QString()> Escolher) {
    EscolhaCSV() = std::move(Escolher);
}

// Describes the columns of a group in display order. Titles and sizes are copied from the field
// definitions at the time of the call, so labels must be set beforehand, as CriarGrade does. A
// group not handled here yields an empty list.
QVector<TColunaListaCTe> TfrmCTeCadastro::ColunasLista(G Grupo) {
    const MemoryTable& t = FRascunho->Grupo(Grupo);
    // Builds a column with the common defaults. A field the table lacks doesn't fail here: its own
    // name becomes the title and its size becomes 0.
    const auto c = [&t](const char* campo, T tipo = T::Texto, int largura = 140) {
        TColunaListaCTe col;
        col.Campo = QString::fromLatin1(campo);
        const int i = t.FieldIndex(col.Campo);
        col.Titulo = i >= 0 ? t.FieldDef(i).Label() : col.Campo;
        col.Tipo = tipo;
        col.Largura = largura;
        col.Tamanho = i >= 0 ? t.FieldDef(i).size : 0;
        return col;
    };
    switch (Grupo) {
        case G::gePassagens:
            return {c("PASSAGEM")};
        case G::geNFe:
            return {c("NFE_CHAVE", T::Texto, 330), c("NFE_PIN")};
        case G::geComponentes: {
            auto valor = c("VALOR", T::Moeda);
            valor.SomentePositivo = true;
            return {c("NOME"), valor};
        }
        case G::geQuantidades: {
            auto unidade = c("ID_UNIDADE_MEDIDA", T::Codigo);
            unidade.Itens = ItensUnidadeMedidaCTe();
            auto tipo = c("TIPO_MEDIDA");
            tipo.Maiusculas = true;
            auto quantidade = c("QUANTIDADE", T::Moeda);
            quantidade.SomentePositivo = true;
            return {unidade, tipo, quantidade};
        }
        case G::geSeguros: {
            auto resp = c("ID_RESP_SEGURO", T::Codigo, 170);
            resp.Itens = ItensResponsavelSeguroCTe();
            auto nome = c("NOME_SEGURADORA", T::Texto, 200);
            nome.Maiusculas = true;
            auto valor = c("VALOR_MERCADORIA_AVERBADA", T::Moeda);
            valor.SomentePositivo = true;
            return {resp, nome, c("NUMERO_APOLICE"), c("NUMERO_AVERBACAO"), valor};
        }
        case G::geObservacoesContribuinte:
        case G::geObservacoesFisco:
            return {c("IDENTIFICADOR_CAMPO"), c("OBSERVACAO", T::Texto, 420)};
        case G::geLacres:
            return {c("LACRE")};
        case G::geOrdensColeta: {
            auto ie = c("IE");
            ie.Maiusculas = true;
            auto cnpj = c("CNPJ");
            cnpj.SoDigitos = true;
            cnpj.Formatar = [](const QVariant& v) {
                return platform::fxutil::FormatarCNPJ(v.toString());
            };
            // "(0xx11) 3333.4444": a fixed 0xx before the area code; only the digits are stored.
            auto telefone = c("TELEFONE");
            telefone.SoDigitos = true;
            // Only a value of exactly 10 characters is laid out. An 11-digit one such as
            // 11933334444 is shown as it is, without punctuation.
            telefone.Formatar = [](const QVariant& v) {
                const QString d = v.toString().trimmed();
                return d.size() == 10
                           ? QStringLiteral("(0xx%1) %2.%3").arg(d.left(2), d.mid(2, 4), d.mid(6))
                           : d;
            };
            return {c("SERIE", T::Texto, 60),
                    c("NUMERO", T::Inteiro, 90),
                    c("DT_EMISSAO", T::Data, 110),
                    cnpj,
                    ie,
                    c("ID_UF", T::Texto, 50),
                    telefone,
                    c("COD_INT_TRANS")};
        }
        case G::geMotoristas: {
            auto motorista = c("ID_MOTORISTA", T::Catalogo, 260);
            // The column keeps the address of the form's own table, not a copy, so FClientes must
            // outlive the grid. The same holds for FVeiculos below.
            motorista.Catalogo = &FClientes;
            motorista.Chave = QStringLiteral("CLI_IDCLIENTE");
            motorista.Exibicao = QStringLiteral("CLI_RAZAOSOCIAL");
            motorista.ColunasCatalogo = {
                {QStringLiteral("CLI_RAZAOSOCIAL"), U("Razão Social")},
                {QStringLiteral("CLI_CNPJCPF"), QStringLiteral("CPF/CNPJ")},
                {QStringLiteral("CLI_ENDERECO"), U("Endereço")},
                {QStringLiteral("CLI_ENDNUMERO"), U("Número")},
                {QStringLiteral("CLI_ENDBAIRRO"), QStringLiteral("Bairro")}};
            auto placa = c("TCAR_PLACA", T::Catalogo, 110);
            placa.Catalogo = &FVeiculos;
            // Key and display are the same field here, so the plate shown is also the value that
            // identifies the vehicle, unlike the driver, who is identified by CLI_IDCLIENTE but
            // shown by name.
            placa.Chave = QStringLiteral("TCAR_PLACA");
            placa.Exibicao = QStringLiteral("TCAR_PLACA");
            auto cpf = c("CPF_CNPJ", T::Texto, 160);
            cpf.Formatar = [](const QVariant& v) {
                return platform::fxutil::FormatarCPFouCNPJ(v.toString());
            };
            return {motorista, placa, cpf};
        }
        default:
            return {};
    }
}

// Creates the grid of one group and registers it in FGrades. The callbacks capture the form by
// pointer, so the form must remain alive as long as the grid can call them.
TGradeListaCTe* TfrmCTeCadastro::CriarGrade(QWidget* Pai, G Grupo) {
    MemoryTable& t = FRascunho->Grupo(Grupo);
    // The labels the grid's captions and the required check show.
    for (const TRotuloColunaCTe& r : RotulosColunasCTe())
        if (r.Grupo == Grupo)
            if (const int i = t.FieldIndex(r.Coluna); i >= 0) {
                // Must happen before ColunasLista is called, since that copies the label into the
                // column title and wouldn't pick up a later change.
                t.FieldDefRef(i).displayName = r.Rotulo;
                // The flag is only ever switched on: a field already required by its definition
                // stays so even when its label entry isn't marked Obrigatorio.
                if (r.Obrigatorio)
                    t.FieldDefRef(i).required = true;
            }
    auto* g = new TGradeListaCTe(t, ColunasLista(Grupo), Pai);
    // The object name is "grd" plus the group's table name without its first seven characters.
    // Code that looks a grid up by name depends on this.
    g->setObjectName(QStringLiteral("grd") + TEdicaoCTeFireDAC::TabelaDoGrupo(Grupo).mid(7));
    g->NovaLinha = [this](MemoryTable& m) { GarantirChaveLinha(m); };
    g->Postar = [this](MemoryTable& m) { PostarLinha(m); };
    g->TeclasDaAba = [this](bool sim) { FTeclasAba = sim; };
    g->Avisar = [this](const QString& m) { AvisarValidacao(m); };
    for (const TExclusaoLista& e : kExclusoes)
        if (e.Grupo == Grupo) {
            g->FalhaExclusao = U(e.Falha);
            const QString pergunta = U(e.Pergunta);
            if (Grupo == G::gePassagens)
                g->ConfirmarExclusao = [this, g, pergunta] {
                    // Checked when the user asks for the deletion, not when the grid is built, so
                    // it sees the current state of FGravando.
                    if (FGravando)
                        return false;
                    // The question for this group ends in a blank line, and the value of the
                    // current row is appended below it. This dialog answers mrYes, while the other
                    // groups' dialog answers mrOk.
                    const QString passagem =
                        g->Tabela().Value(QStringLiteral("PASSAGEM")).toString();
                    return TMensagemControl::ShowConfirmacaoComTitulo(
                               QStringLiteral("Exclusão"),
                               pergunta + passagem + QStringLiteral("\r\n"),
                               MB_DEFBUTTON2) == mrYes;
                };
            else
                g->ConfirmarExclusao = [this, pergunta] {
                    return !FGravando &&
                           TMensagemControl::ShowOkCancelar(QStringLiteral("Exclusão"), pergunta,
                                                            MB_DEFBUTTON2) == mrOk;
                };
        }
    // Choosing a driver copies that client's CLI_CNPJCPF into the row. When the client isn't
    // found, CPF_CNPJ is set to null, so the number of the previous driver doesn't stay beside the
    // new one.
    if (Grupo == G::geMotoristas)
        g->Modelo()->AoAlterar = [this, g](const QString& campo) {
            if (campo != QLatin1String("ID_MOTORISTA"))
                return;
            MemoryTable& m = g->Tabela();
            const int r = FClientes.Find({QStringLiteral("CLI_IDCLIENTE")},
                                         {m.Value(QStringLiteral("ID_MOTORISTA"))});
            m.SetValue(
                QStringLiteral("CPF_CNPJ"),
                r < 0 ? QVariant()
                      : FClientes.ValueAt(r, FClientes.FieldIndex(QStringLiteral("CLI_CNPJCPF"))));
        };
    FGrades << g;
    return g;
}

// Imports NF-e keys from the given file, or from one chosen by the user when the name is blank.
// Errors propagate to the caller, which is why the button and the drop wrap this call in
// ExecutarNaAba and Avisando.
void TfrmCTeCadastro::ImportarCSV(const QString& Arquivo) {
    QString nome = Arquivo.trimmed();
    if (nome.isEmpty())
        nome = EscolhaCSV() ? EscolhaCSV()()
                            : platform::ui::EscolherArquivoParaAbrir(
                                  this, QStringLiteral("Importar CSV"), QString(),
                                  QStringLiteral("Arquivos CSV (*.csv)"));
    MemoryTable& nfe = FRascunho->Grupo(G::geNFe);
    if (nfe.State() != MemoryTable::RowState::Browse)
        nfe.Cancel();
    // The lambda is called at once, which lets the totals be const although the import sits inside
    // a try.
    const TTotaisImportacaoNFeCTe totais = [&] {
        try {
            return ImportarChavesNFeCSV(nome, nfe, FCTeNumero, FCTeSerie);
        } catch (...) {
            // The import may have added rows before it failed, so the grid is refreshed before the
            // exception goes on. The cargo value and the quantities are then left untouched.
            if (grdNFe)
                grdNFe->Recarregar();
            throw;
        }
    }();
    // A zero total leaves the present VL_CARGA alone, so a file without values doesn't erase what
    // was typed.
    if (totais.Valor > Currency())
        Cabecalho().SetValue(QStringLiteral("VL_CARGA"), QVariant::fromValue(totais.Valor));
    // A positive weight replaces the whole quantity list. With three rows present and a Peso of
    // 1250, the three are deleted, whatever their unit, and one PESO BRUTO row of 1250 remains. A
    // zero weight keeps the three.
    if (totais.Peso > Currency()) {
        MemoryTable& q = FRascunho->Grupo(G::geQuantidades);
        if (q.State() != MemoryTable::RowState::Browse)
            q.Cancel();
        while (q.RecordCount() > 0) {
            q.First();
            q.Delete();
        }
        q.Append({});
        // The key is ensured right after Append, while the new row is current and before Post
        // stores it.
        GarantirChaveLinha(q);
        q.SetValue(QStringLiteral("ID_UNIDADE_MEDIDA"), 2);
        q.SetValue(QStringLiteral("TIPO_MEDIDA"), QStringLiteral("PESO BRUTO"));
        q.SetValue(QStringLiteral("QUANTIDADE"), QVariant::fromValue(totais.Peso));
        q.Post();
        if (grdQuantidades)
            grdQuantidades->Recarregar();
    }
    if (grdNFe)
        grdNFe->Recarregar();
    ExibirCabecalho();
}

void TfrmCTeCadastro::btImportarCSVClick() {
    if (FGravando)
        return;
    ExecutarNaAba(*this, [this] { ImportarCSV(); });
}

// Empties the list without asking for confirmation. VL_CARGA and the quantities that an import
// filled in are not reset.
void TfrmCTeCadastro::btLimparNotasClick() {
    if (FGravando)
        return;
    // Every NF-e of the list, as the button's hint says.
    MemoryTable& nfe = FRascunho->Grupo(G::geNFe);
    if (nfe.State() != MemoryTable::RowState::Browse)
        nfe.Cancel();
    // Each pass deletes the first row, so the count falls until the loop ends and no index has to
    // be adjusted.
    while (nfe.RecordCount() > 0) {
        nfe.First();
        nfe.Delete();
    }
    if (grdNFe)
        grdNFe->Recarregar();
}

// Being the current page of pgDocumentos isn't enough: isVisible is also false when an outer tab
// or the window itself is hidden.
bool TfrmCTeCadastro::PaginaNFeVisivel() const {
    return pgDocumentos && pgDocumentos->currentWidget() == tbsNotaFiscalEletronica &&
           tbsNotaFiscalEletronica->isVisible();
}

// Two or more files give a warning and none is imported. An empty list or a URL that isn't a local
// file is ignored silently, as is a drop made while saving or while FEditorNota is set.
void TfrmCTeCadastro::SoltarArquivos(const QList<QUrl>& Arquivos) {
    if (!PaginaNFeVisivel() || FGravando || FEditorNota)
        return;
    if (Arquivos.size() > 1) {
        AvisarValidacao(mensagens_cte_cadastro::kUmArquivo);
        return;
    }
    if (Arquivos.isEmpty() || !Arquivos.first().isLocalFile())
        return;
    Avisando([&] { ImportarCSV(Arquivos.first().toLocalFile()); });
}

// Qt delivers the drop only if the drag was accepted here. The number of files and whether they
// are local are left for SoltarArquivos to judge.
void TfrmCTeCadastro::dragEnterEvent(QDragEnterEvent* evento) {
    if (PaginaNFeVisivel() && evento->mimeData()->hasUrls())
        evento->acceptProposedAction();
}

void TfrmCTeCadastro::dropEvent(QDropEvent* evento) {
    if (!PaginaNFeVisivel() || !evento->mimeData()->hasUrls())
        return;
    // Accepted before the import runs, so the drag source sees an accepted drop even if
    // SoltarArquivos then declines the files.
    evento->acceptProposedAction();
    SoltarArquivos(evento->mimeData()->urls());
}

}  // namespace transport
