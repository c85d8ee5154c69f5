/*
 * Applies the rules of the order form to in-memory tables: starting values of new rows, checks and
 * computed columns before a row is posted, instalments generated from a payment condition, and the
 * final match of charges against the total. The methods for new and checked rows work on the
 * current row of the table they get and leave posting to the caller; a refusal is raised as a
 * DbError. The object keeps the last key used for instalments, cards and cheques, so
 * DefinirUltimasChaves has to run on the loaded tables before new rows are numbered.
 */
#include "serviceorders/general/store/regras_ficha_os_geral.h"

#include "platform/db/errors.h"
#include "serviceorders/general/core/calculo_itens_geral.h"
#include "serviceorders/general/core/parcelamento_os_geral.h"
#include "serviceorders/general/store/caches_ficha_os_geral.h"
#include "serviceorders/general/store/campos_os_geral.h"

#include <algorithm>

namespace serviceorders {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::MemoryTable;
namespace m = mensagens_ficha_os_geral;

namespace {

QVariant Moeda(Currency v) {
    return QVariant::fromValue(v);
}

Currency MoedaDe(const MemoryTable& t, const char* campo) {
    return MoedaDoValorOSGeral(t.Value(QString::fromLatin1(campo)));
}

// Date columns are filled with a date-time at midnight.
QVariant Dia(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

QString Texto(const MemoryTable& t, const char* campo) {
    return t.Value(QString::fromLatin1(campo)).toString();
}

// A null value gives 0, which ConferirDeslocamento relies on to recognise a kilometre not filled
// in.
int Inteiro(const MemoryTable& t, const char* campo) {
    return t.Value(QString::fromLatin1(campo)).toInt();
}

void Definir(MemoryTable& t, const char* campo, const QVariant& v) {
    t.SetValue(QString::fromLatin1(campo), v);
}

// A moment of the table as a TDateTime; 0 when null.
TDateTime Momento(const MemoryTable& t, const char* campo) {
    const QVariant v = t.Value(QString::fromLatin1(campo));
    if (v.isNull() || !v.isValid())
        return 0;
    // The column may hold a plain date as well as a date-time; each has its own conversion.
    if (v.metaType().id() == QMetaType::QDate)
        return platform::base::DateToTDateTime(v.toDate());
    return platform::base::DateTimeToTDateTime(v.toDateTime());
}

bool Nulo(const MemoryTable& t, const char* campo) {
    const QVariant v = t.Value(QString::fromLatin1(campo));
    return v.isNull() || !v.isValid();
}

// The highest integer of a column over every row (0 when none); the cursor goes back.
int MaiorChave(const MemoryTable& t, const char* campo) {
    // A column the table lacks gives 0, like an empty table, so that numbering then starts at 1.
    const int coluna = t.FieldIndex(QString::fromLatin1(campo));
    int maior = 0;
    if (coluna < 0)
        return 0;
    // Rows are read by index, whatever the current row is. Keys 2, 7 and 4 give 7, and the next
    // new row becomes 8.
    for (int i = 0; i < t.RecordCount(); ++i)
        maior = std::max(maior, t.ValueAt(i, coluna).toInt());
    return maior;
}

Currency Soma(MemoryTable& t, const char* campo) {
    const int coluna = t.FieldIndex(QString::fromLatin1(campo));
    Currency soma;
    if (coluna < 0)
        return soma;
    for (int i = 0; i < t.RecordCount(); ++i)
        soma += MoedaDoValorOSGeral(t.ValueAt(i, coluna));
    return soma;
}

void ExcluirTodas(MemoryTable& t) {
    // A row still being inserted or edited is abandoned first, so that the loop starts from a
    // table at rest.
    if (t.State() != MemoryTable::RowState::Browse)
        t.Cancel();
    // Deletes the first row until First reports that none is left.
    while (t.First())
        t.Delete();
}

}  // namespace

TRegrasFichaOSGeral::TRegrasFichaOSGeral(int Ordem, TDescontoMaximo DescontoMaximo,
                                         TRelogio Relogio)
    : FOrdem(Ordem), FDescontoMaximo(std::move(DescontoMaximo)), FRelogio(std::move(Relogio)) {}

QDateTime TRegrasFichaOSGeral::Agora() const {
    // Without a clock passed to the constructor the system time is used.
    return FRelogio ? FRelogio() : QDateTime::currentDateTime();
}

void TRegrasFichaOSGeral::DefinirUltimasChaves(const MemoryTable& Duplicatas,
                                               const MemoryTable& Cartoes,
                                               const MemoryTable& Cheques) {
    FUltimaDuplicata = MaiorChave(Duplicatas, "ID_DUPLICATA");
    FUltimoCartao = MaiorChave(Cartoes, "ID_PARCELA");
    FUltimoCheque = MaiorChave(Cheques, "ID_PARCELA");
}

// The product code and unit are not set here. Quantity starts at 1, while unit price and discount
// rate start at zero.
void TRegrasFichaOSGeral::NovoProduto(MemoryTable& Produtos, int Tecnico) const {
    Definir(Produtos, "ID_OSGERAL", FOrdem);
    Definir(Produtos, "QUANTIDADE", Moeda(Currency::FromInt(1)));
    Definir(Produtos, "VL_UNITARIO", Moeda(Currency()));
    Definir(Produtos, "ID_USUARIO", Tecnico);
    Definir(Produtos, "TIPO_DESCONTO", QStringLiteral("V"));
    Definir(Produtos, "TAXA_DESCONTO", Moeda(Currency()));
}

void TRegrasFichaOSGeral::NovoServico(MemoryTable& Servicos, int Tecnico) const {
    Definir(Servicos, "ID_OSGERAL", FOrdem);
    Definir(Servicos, "QUANTIDADE", Moeda(Currency::FromInt(1)));
    Definir(Servicos, "VL_UNITARIO", Moeda(Currency()));
    Definir(Servicos, "ID_USUARIO", Tecnico);
}

void TRegrasFichaOSGeral::NovaDuplicata(MemoryTable& Duplicatas) {
    Definir(Duplicatas, "ID_OSGERAL", FOrdem);
    // The counter only goes up, so a key is not given again after its row is deleted or cancelled:
    // with 3 as the last key the next is 4, and 5 follows even if 4 was removed.
    Definir(Duplicatas, "ID_DUPLICATA", ++FUltimaDuplicata);
    Definir(Duplicatas, "AGRUPA", QStringLiteral("N"));
    Definir(Duplicatas, "AVISTA", QStringLiteral("N"));
    Definir(Duplicatas, "SITUACAO", QStringLiteral("A"));
    Definir(Duplicatas, "DT_VENCIMENTO", Dia(Hoje().addDays(30)));
}

void TRegrasFichaOSGeral::NovoCartao(MemoryTable& Cartoes) {
    // The clock is read once for the whole row; separate reads around midnight could join the date
    // of one day with the time of the next.
    const QDateTime agora = Agora();
    Definir(Cartoes, "ID_OSGERAL", FOrdem);
    Definir(Cartoes, "ID_PARCELA", ++FUltimoCartao);
    Definir(Cartoes, "DT_EMISSAO", Dia(agora.date()));
    Definir(Cartoes, "DT_VENCIMENTO", Dia(agora.date().addDays(30)));
    Definir(Cartoes, "HR_EMISSAO", agora.time());
    Definir(Cartoes, "VL_PARCELA", Moeda(Currency::FromRaw(100)));
    Definir(Cartoes, "VL_BASE_COMISSAO", Moeda(Currency::FromRaw(100)));
}

void TRegrasFichaOSGeral::NovoCheque(MemoryTable& Cheques) {
    Definir(Cheques, "ID_OSGERAL", FOrdem);
    Definir(Cheques, "ID_PARCELA", ++FUltimoCheque);
    Definir(Cheques, "CHR_DTVENCIMENTO", Dia(Hoje().addDays(30)));
    Definir(Cheques, "CHR_VALOR", Moeda(Currency::FromRaw(100)));
}

void TRegrasFichaOSGeral::NovoDeslocamento(MemoryTable& Deslocamentos) const {
    Definir(Deslocamentos, "ID_OSGERAL", FOrdem);
}

// Both refusals come before anything is written, so a rejected row keeps its previous discount and
// total.
void TRegrasFichaOSGeral::ConferirProduto(MemoryTable& Produtos) const {
    const TValoresProdutoOSGeral v = CalcularValoresProdutoOSGeral(
        Texto(Produtos, "TIPO_DESCONTO"), MoedaDe(Produtos, "QUANTIDADE"),
        MoedaDe(Produtos, "VL_UNITARIO"), MoedaDe(Produtos, "TAXA_DESCONTO"));
    if (v.Desconto > Currency()) {
        // The limit is asked for only when there is a discount. With no source for it the limit is
        // zero, so any discount is refused.
        const Currency maximo = FDescontoMaximo ? FDescontoMaximo() : Currency();
        // The limit is a percentage of the gross total, and a discount exactly on it passes: 10
        // percent of 200 allows 20 but not 20.01.
        if (v.Desconto > ValorDoPercentual(maximo, v.Total))
            throw DbError(m::kDescontoAcimaLimite);
    }
    // A net value of zero is refused too, so a discount cannot consume the whole product.
    if (v.Liquido <= Currency())
        throw DbError(m::kTotalProdutoInvalido);
    CalcularProduto(Produtos);
}

// Recomputes without checking limits. VL_TOTAL receives the net value, after the discount, and
// this is what TotalOrdem adds up.
void TRegrasFichaOSGeral::CalcularProduto(MemoryTable& Produtos) {
    const TValoresProdutoOSGeral v = CalcularValoresProdutoOSGeral(
        Texto(Produtos, "TIPO_DESCONTO"), MoedaDe(Produtos, "QUANTIDADE"),
        MoedaDe(Produtos, "VL_UNITARIO"), MoedaDe(Produtos, "TAXA_DESCONTO"));
    Definir(Produtos, "VL_DESCONTO", Moeda(v.Desconto));
    Definir(Produtos, "VL_TOTAL", Moeda(v.Liquido));
}

void TRegrasFichaOSGeral::ConferirServico(MemoryTable& Servicos) {
    Definir(Servicos, "VL_TOTAL",
            Moeda(CalcularTotalServicoOSGeral(MoedaDe(Servicos, "QUANTIDADE"),
                                              MoedaDe(Servicos, "VL_UNITARIO"))));
}

void TRegrasFichaOSGeral::ConferirDuplicata(MemoryTable& Duplicatas) {
    const bool aVista = Texto(Duplicatas, "AVISTA") == QStringLiteral("S");
    if (!aVista) {
        // An instalment without a linked receivable goes back to situation "A", which also undoes
        // an earlier "L" when the cash mark is removed. With a receivable linked, the situation is
        // left alone.
        if (Duplicatas.Value(QStringLiteral("ID_RECEBER")).toLongLong() == 0)
            Definir(Duplicatas, "SITUACAO", QStringLiteral("A"));
        return;
    }
    // A cash instalment cannot also be grouped; otherwise it is marked "L" straight away.
    if (Texto(Duplicatas, "AGRUPA") == QStringLiteral("S"))
        throw DbError(m::kParcelaAVistaAgrupada);
    Definir(Duplicatas, "SITUACAO", QStringLiteral("L"));
}

void TRegrasFichaOSGeral::ConferirDeslocamento(MemoryTable& Deslocamentos) const {
    const bool comFim = !Nulo(Deslocamentos, "DT_FIM");
    const TDateTime inicio = Momento(Deslocamentos, "DT_INICIO");
    const int kmInicio = Inteiro(Deslocamentos, "KM_INICIO");
    const int kmFim = Inteiro(Deslocamentos, "KM_FIM");
    // An end equal to the start is accepted; only an earlier one is refused.
    if (comFim && Momento(Deslocamentos, "DT_FIM") < inicio)
        throw DbError(m::kDataFinalMenor);
    if (comFim && kmFim == 0)
        throw DbError(m::kInformeKmFinal);
    // A final kilometre is compared only when it was given; one equal to the initial is accepted
    // and gives a distance of 0.
    if (kmFim >= 1 && kmFim < kmInicio)
        throw DbError(m::kKmFinalMenor);
    // Without a final kilometre the leg stays open and neither distance nor time is computed. A
    // leg with an end date and kilometre 0 was already refused above.
    if (kmFim < 1)
        return;
    // A leg closed without an end takes the current moment, so that it never ends before it
    // started.
    if (!comFim)
        Definir(Deslocamentos, "DT_FIM", Agora());
    Definir(Deslocamentos, "PERCORRIDA", kmFim - kmInicio);
    // DT_FIM is read again because the step above may just have filled it.
    Definir(Deslocamentos, "TEMPO_OS", HorasEntre(inicio, Momento(Deslocamentos, "DT_FIM")));
}

bool TRegrasFichaOSGeral::ValorChequeAceito(Currency Valor) {
    return Valor > Currency();
}

// Adds the stored VL_TOTAL columns, so product and service rows must have been calculated before
// this is called.
Currency TRegrasFichaOSGeral::TotalOrdem(MemoryTable& Produtos, MemoryTable& Servicos) {
    return Soma(Produtos, "VL_TOTAL") + Soma(Servicos, "VL_TOTAL");
}

// The plan is validated and the instalments computed before the old charges are deleted, so an
// empty or unknown plan leaves the tables' charges in place.
void TRegrasFichaOSGeral::GerarDuplicatas(const QString& Plano, MemoryTable& Condicoes,
                                          MemoryTable& Cabecalho, MemoryTable& Produtos,
                                          MemoryTable& Servicos, MemoryTable& Duplicatas,
                                          MemoryTable& Cartoes) {
    const QString plano = Plano.trimmed();
    if (plano.isEmpty())
        throw DbError(m::kInformeParcelamento);
    bool numero = false;
    const int codigo = plano.toInt(&numero);
    // Text that is not a number gets the same message as an unknown code. A successful Locate also
    // moves Condicoes to the row whose fields are read next.
    if (!numero || !Condicoes.Locate({QStringLiteral("PRC_IDPARCELAMENTO")}, {codigo}))
        throw DbError(m::kParcelamentoNaoEncontrado);
    TCondicaoParcelamentoOSGeral c;
    c.Quantidade = Inteiro(Condicoes, "PRC_QUANTPARCELAS");
    c.Intervalo = Inteiro(Condicoes, "PRC_INTERVALO");
    c.PrimeiraAVista = Texto(Condicoes, "PRC_PRIMEIRAAVISTA") == QStringLiteral("S");
    c.DiferencaNaPrimeira = Texto(Condicoes, "PRC_DIFERENCA1PARCELA");
    const QList<TParcelaOSGeral> parcelas =
        GerarParcelasOSGeral(c, Hoje(), TotalOrdem(Produtos, Servicos));

    // Cards go together with the old instalments because the new ones are computed from the full
    // total of products and services.
    ExcluirDuplicatasECartoes(Duplicatas, Cartoes);
    const int tecnico = Cabecalho.Value(QStringLiteral("ID_TECNICO")).toInt();
    for (const TParcelaOSGeral& p : parcelas) {
        Duplicatas.Insert();
        // Supplies the key and starting values, some of which are overwritten below. Keys continue
        // after the deleted ones: if 1 to 3 existed, the new instalments start at 4.
        NovaDuplicata(Duplicatas);
        Definir(Duplicatas, "AVISTA", p.AVista ? QStringLiteral("S") : QStringLiteral("N"));
        Definir(Duplicatas, "DT_VENCIMENTO", Dia(p.Vencimento));
        Definir(Duplicatas, "VALOR", Moeda(p.Valor));
        Definir(Duplicatas, "VALOR_BASE_COMISSAO", Moeda(p.Valor));
        Definir(Duplicatas, "ID_PARCELAMENTO", codigo);
        Definir(Duplicatas, "ID_USUARIO", tecnico);
        // Order 12 with key 3 gives OS000000012/03. The widths are minimums, so key 100 is written
        // in full as /100.
        Definir(Duplicatas, "NUMERO_DOCUMENTO",
                QStringLiteral("OS%1/%2")
                    .arg(FOrdem, 9, 10, QChar('0'))
                    .arg(Inteiro(Duplicatas, "ID_DUPLICATA"), 2, 10, QChar('0')));
        // Must follow the assignment of AVISTA, from which it derives the situation, and precede
        // Post, so that the posted row carries it.
        ConferirDuplicata(Duplicatas);
        Duplicatas.Post();
    }
    if (Cabecalho.State() == MemoryTable::RowState::Browse)
        Cabecalho.Edit();
}

void TRegrasFichaOSGeral::ExcluirDuplicatasECartoes(MemoryTable& Duplicatas, MemoryTable& Cartoes) {
    ExcluirTodas(Duplicatas);
    ExcluirTodas(Cartoes);
}

void TRegrasFichaOSGeral::LimparDuplicatas(MemoryTable& Cabecalho, MemoryTable& Duplicatas,
                                           MemoryTable& Cartoes) {
    ExcluirDuplicatasECartoes(Duplicatas, Cartoes);
    // The head must be in edit before its condition is cleared; if it is already being inserted or
    // edited, that state is kept.
    if (Cabecalho.State() == MemoryTable::RowState::Browse)
        Cabecalho.Edit();
    Definir(Cabecalho, "ID_PARCELAMENTO", QVariant());
}

// Works on a complete order record instead of the form's tables, and only for orders with APrazo
// "S"; others pass unchecked.
void TRegrasFichaOSGeral::ConferirCobrancas(const TRascunhoOSGeral& Ordem) {
    if (Ordem.APrazo != QStringLiteral("S"))
        return;
    Currency total, pago;
    for (const TProdutoOSGeral& p : Ordem.Produtos)
        total += p.Total;
    for (const TServicoOSGeral& s : Ordem.Servicos)
        total += s.Total;
    for (const TDuplicataOSGeral& d : Ordem.Duplicatas)
        pago += d.Valor;
    for (const TCartaoOSGeral& c : Ordem.Cartoes)
        pago += c.Valor;
    for (const TChequeOSGeral& c : Ordem.Cheques)
        pago += c.Valor;
    // The match must be exact in both directions: items of 100 and 50 pass with an instalment of
    // 120 and a card of 30, but not with 149.99 or 150.01 in charges.
    if (total != pago)
        throw DbError(m::kDiferencaCobrancas);
}

}  // namespace serviceorders
