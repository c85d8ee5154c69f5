/*
 * Shows the records whose values differ from their XML and lets the user act on the current one.
 * Moving in the main grid raises registroFocado, and LinhaMudou then rewrites the navigator and
 * tab caption and has AbrirDetalhes load the items and payments. Column buttons take another path:
 * each handler reads the current row through LinhaAtual, then runs a fresh TAcoesDivergencia
 * inside Executar. The row table and the connection are held by reference, so both must outlive
 * this widget; the two detail tables are its own.
 */
#include "tools/xmlexport/ui/ui/fra_divergencias.h"

#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "tools/xmlexport/consistency/store/valores.h"
#include "tools/xmlexport/road/store/conexao_exportador.h"
#include "tools/xmlexport/road/store/roteiro_processamento.h"
#include "tools/xmlexport/ui/ui/delegado_botoes_coluna.h"
#include "tools/xmlexport/ui/ui/frm_confirmacao.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tools::xmlexport {

using platform::ui::TColunaGrade;
using platform::ui::TGradeDados;
using platform::ui::TResumoColuna;

namespace {

const QString kMoeda = QStringLiteral(",#0.00");

QString Moeda(const QVariant& v) {
    return FormatarMoeda(v.value<platform::base::Currency>());
}

// A detail table's fields shown in money format where the grid sums them.
void FormatarSomas(platform::db::MemoryTable& t, const QStringList& campos) {
    for (const QString& c : campos) {
        // A field the table does not have is skipped, since the detail tables take their fields
        // from whatever the query returns.
        if (t.FieldIndex(c) >= 0) {
            t.FieldDefRef(c).displayFormat = kMoeda;
        }
    }
}

}  // namespace

TfraDivergencias::TfraDivergencias(platform::db::MemoryTable& linhas, TConexaoExportador& conexao,
                                   std::function<TOpcoesProcessamento()> opcoes, QWidget* parent)
    : QWidget(parent),
      FLinhas(linhas),
      FConexao(conexao),
      FOpcoes(std::move(opcoes)),
      FItens(std::make_unique<platform::db::MemoryTable>()),
      FPagamentos(std::make_unique<platform::db::MemoryTable>()) {
    // Looks up window() when the question is asked, not now, so the dialog gets the top-level
    // window the frame sits in by then. Any result other than Rejected counts as consent. Callers
    // may replace the function, as it is public.
    Autorizar = [this] { return TfrmConfirmacao::Confirmacao(window()) != QDialog::Rejected; };
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    Paginas = new QTabWidget(this);
    raiz->addWidget(Paginas);

    auto* principal = new QWidget(Paginas);
    auto* corpo = new QVBoxLayout(principal);
    Grade = new TGradeDados(FLinhas, principal);
    Grade->DefinirColunas({
        TColunaGrade{QStringLiteral("DFE_CHAVE"), QStringLiteral("Ch. XML"), 300},
        TColunaGrade{QStringLiteral("DFE_NUMERO"), QStringLiteral("Dfe. Num."), 80},
        TColunaGrade{QStringLiteral("DFE_SERIE"), QStringLiteral("Ser."), 50},
        TColunaGrade{QStringLiteral("DFE_VALOR"), QStringLiteral("Vlr. Tot. Reg. R$"), 110},
        TColunaGrade{QStringLiteral("XML_VALOR"), QStringLiteral("Vlr. Tot. XML $"), 110},
        TColunaGrade{QStringLiteral("DFE_PAGTO"), QStringLiteral("Vlr. Tot. Pag. Reg. $"), 120},
        TColunaGrade{QStringLiteral("XML_PAGTO"), QStringLiteral("Vlr. Tot. Pag. XML $"), 120},
        TColunaGrade{QStringLiteral("DFE_DESCONTO"), QStringLiteral("Vlr. Desconto $"), 100},
    });
    corpo->addWidget(Grade, 1);
    // The column buttons, always shown: the key's copy and XML, the items' and the payments'
    // rebuilds and the discount.
    DelegadoChave = new TDelegadoBotoesColuna(
        {QStringLiteral("C"), QStringLiteral("X")}, {QStringLiteral("Copiar"), QString()},
        [this](int i) { ChaveBotao(i); }, this);
    DelegadoItens = new TDelegadoBotoesColuna(
        {QStringLiteral("...")}, {QStringLiteral("Atualizar registros itens de acordo com XML")},
        [this](int i) {
            if (i == 0) {
                ItensBotao();
            }
        },
        this);
    DelegadoPagamentos = new TDelegadoBotoesColuna(
        {QStringLiteral("...")},
        {QStringLiteral("Atualizar registro de pagamento de acordo com XML")},
        [this](int) { PagamentosBotao(); }, this);
    DelegadoDesconto = new TDelegadoBotoesColuna(
        {QStringLiteral("...")}, {QString()}, [this](int) { DescontoBotao(); }, this);
    // These numbers are positions in the column list above: 0 is DFE_CHAVE, 4 XML_VALOR, 6
    // XML_PAGTO and 7 DFE_DESCONTO. Inserting or moving a column means changing them too, or the
    // buttons appear in the wrong column.
    Grade->Visao()->setItemDelegateForColumn(0, DelegadoChave);
    Grade->Visao()->setItemDelegateForColumn(4, DelegadoItens);
    Grade->Visao()->setItemDelegateForColumn(6, DelegadoPagamentos);
    Grade->Visao()->setItemDelegateForColumn(7, DelegadoDesconto);
    Navegador = new QLabel(principal);
    Navegador->setAlignment(Qt::AlignRight);
    corpo->addWidget(Navegador);
    Paginas->addTab(principal, QStringLiteral("Principal"));

    GradeItens = new TGradeDados(*FItens, Paginas);
    Paginas->addTab(GradeItens, QStringLiteral("Itens"));
    GradePagamentos = new TGradeDados(*FPagamentos, Paginas);
    Paginas->addTab(GradePagamentos, QStringLiteral("Pagamento"));

    connect(Grade, &TGradeDados::registroFocado, this,
            [this](int posicao, int total) { LinhaMudou(posicao, total); });
    // Comes last because it writes to the navigator, the tabs and both detail grids, which must
    // exist by now. It sets the first caption without waiting for a focus signal.
    LinhaMudou(-1, FLinhas.RecordCount());
}

TfraDivergencias::~TfraDivergencias() = default;

// Fills the row's id, key and XML from the table's current record. Returns false and leaves the
// argument as it was when there is no current record, which each button handler takes as nothing
// to do.
bool TfraDivergencias::LinhaAtual(TLinhaDivergencia& linha) const {
    if (FLinhas.RecNo() < 0) {
        return false;
    }
    linha.Id = FLinhas.Value(QStringLiteral("CUF_IDCPFISCAL")).toLongLong();
    linha.Chave = FLinhas.Value(QStringLiteral("DFE_CHAVE")).toString();
    const QVariant xml = FLinhas.Value(QStringLiteral("DFE_XML"));
    // The XML column may hold bytes or text. Bytes pass through unchanged, so their encoding is
    // kept; text is encoded as UTF-8.
    linha.XML = xml.typeId() == QMetaType::QByteArray ? xml.toByteArray() : xml.toString().toUtf8();
    return true;
}

// Built anew for each button press, so the connection and the present value of Autorizar are
// picked up each time, even if Autorizar was replaced after construction.
TAcoesDivergencia TfraDivergencias::Acoes() {
    TAcoesDivergencia acoes(FConexao.Conexao(), FOpcoes);
    acoes.Autorizar = Autorizar;
    acoes.Copiar = [](const QString& texto) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(texto);
    };
    return acoes;
}

// The button handlers are reached from Qt events, and an exception must not travel back through
// Qt's event loop. Standard exceptions end here and go to the program's handler; whatever follows
// the failing call inside the action is skipped.
void TfraDivergencias::Executar(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(e);
    }
}

void TfraDivergencias::ChaveBotao(int indice) {
    TLinhaDivergencia linha;
    if (!LinhaAtual(linha)) {
        return;
    }
    Executar([&] {
        TAcoesDivergencia acoes = Acoes();
        if (indice == 0) {
            acoes.CopiarChave(linha);
        } else {
            acoes.AbrirXML(linha);
        }
    });
}

void TfraDivergencias::DescontoBotao() {
    TLinhaDivergencia linha;
    if (!LinhaAtual(linha)) {
        return;
    }
    Executar([&] { Acoes().CorrigirDesconto(linha.Id); });
}

void TfraDivergencias::ItensBotao() {
    TLinhaDivergencia linha;
    if (!LinhaAtual(linha)) {
        return;
    }
    Executar([&] {
        // The details are read again only after a rebuild that reports true. A false result or an
        // exception leaves the shown items as they are.
        if (Acoes().ReconstruirItens(linha)) {
            AbrirDetalhes();
        }
    });
}

void TfraDivergencias::PagamentosBotao() {
    TLinhaDivergencia linha;
    if (!LinhaAtual(linha)) {
        return;
    }
    Executar([&] {
        // As with the items, the tabs are reloaded only when the rebuild returns true.
        if (Acoes().ReconstruirPagamentos(linha)) {
            AbrirDetalhes();
        }
    });
}

void TfraDivergencias::LinhaMudou(int posicao, int total) {
    // The position counts from zero and is negative without a row: position 0 of 3 reads "1 de 3",
    // and -1 reads "0 de 3". It serves the label alone; whether there is a row is decided by the
    // table itself, through LinhaAtual.
    Navegador->setText(QStringLiteral("%1 de %2").arg(posicao < 0 ? 0 : posicao + 1).arg(total));
    TLinhaDivergencia linha;
    if (!LinhaAtual(linha)) {
        Paginas->setTabText(0, QStringLiteral("Principal"));
        // Both tables are closed before their grids reload, so the details of the row shown before
        // do not linger.
        FItens->Close();
        FPagamentos->Close();
        GradeItens->Recarregar();
        GradePagamentos->Recarregar();
        return;
    }
    Paginas->setTabText(
        0,
        QStringLiteral("DFE: ") + FLinhas.Value(QStringLiteral("DFE_NUMERO")).toString() +
            QStringLiteral(", SER: ") + FLinhas.Value(QStringLiteral("DFE_SERIE")).toString() +
            QStringLiteral(", DFE_VALOR R$ ") + Moeda(FLinhas.Value(QStringLiteral("DFE_VALOR"))) +
            QStringLiteral(", XML_VALOR R$ ") + Moeda(FLinhas.Value(QStringLiteral("XML_VALOR"))));
    // Runs guarded because this is called from a signal and from the constructor: a failed query
    // is reported and the frame stays alive.
    Executar([this] { AbrirDetalhes(); });
}

void TfraDivergencias::AbrirDetalhes() {
    TLinhaDivergencia linha;
    // Needs both a current row and an open connection; otherwise it returns before touching the
    // detail tables.
    if (!LinhaAtual(linha) || !FConexao.Aberta()) {
        return;
    }
    {
        platform::db::Query q(FConexao.Conexao());
        // Cancelled items are left out, so they count neither in the grid nor in its sums. The
        // payments query below has no such filter.
        q.SetSQL(
            QStringLiteral("SELECT * FROM TBCUPOMFISCALITEM WHERE CFI_CANCELADO = 'N' AND "
                           "CFI_IDCPFISCAL = :CUF_IDCPFISCAL"));
        q.ParamByName(QStringLiteral("CUF_IDCPFISCAL")).SetAsInteger(linha.Id);
        q.Open();
        FItens->Clear();
        FItens->CopyFrom(q);
    }
    // Must follow CopyFrom, as the field definitions being formatted come from the copied result.
    FormatarSomas(*FItens, {QStringLiteral("CFI_VLRTOTAL"), QStringLiteral("CFI_VLRBASEICMS")});
    {
        platform::db::Query q(FConexao.Conexao());
        q.SetSQL(
            QStringLiteral("SELECT * FROM TBCUPOMFISCALFINALIZADORA WHERE "
                           "TBCUPOMFISCALFINALIZADORA.CFF_IDCPFISCAL = :CUF_IDCPFISCAL"));
        q.ParamByName(QStringLiteral("CUF_IDCPFISCAL")).SetAsInteger(linha.Id);
        q.Open();
        FPagamentos->Clear();
        FPagamentos->CopyFrom(q);
    }
    FormatarSomas(*FPagamentos, {QStringLiteral("CFF_TROCO"), QStringLiteral("CFF_VALOR")});
    // Makes one column per field, in the table's order, with the field name as its title and a
    // footer sum only for the names listed. The queries select every field, so the columns follow
    // the database's own table.
    const auto colunas = [](platform::db::MemoryTable& t, const QStringList& somas) {
        QVector<TColunaGrade> r;
        for (int i = 0; i < t.FieldCount(); ++i) {
            const QString nome = t.FieldDef(i).name;
            r << TColunaGrade{
                nome, nome, 100,
                somas.contains(nome) ? TResumoColuna::rcSoma : TResumoColuna::rcNenhum};
        }
        return r;
    };
    GradeItens->DefinirColunas(
        colunas(*FItens, {QStringLiteral("CFI_VLRTOTAL"), QStringLiteral("CFI_VLRBASEICMS")}));
    GradePagamentos->DefinirColunas(
        colunas(*FPagamentos, {QStringLiteral("CFF_TROCO"), QStringLiteral("CFF_VALOR")}));
    // Reloaded once the tables are filled and the columns set, so the grids draw the new records
    // with matching columns.
    GradeItens->Recarregar();
    GradePagamentos->Recarregar();
}

}  // namespace tools::xmlexport
