/*
 * Moves a general order between its draft record and a set of memory tables, one for the head and
 * one for each kind of detail row. Column lists pair a column's name and type with a pointer to
 * the record member, and loading and reading walk the same lists, so the two directions stay in
 * step. Loading redefines each table, writes its rows and goes to the first one. Reading posts the
 * pending row, gathers the rows in table order and hands over the whole order at the end.
 */
#include "serviceorders/general/store/caches_ficha_os_geral.h"

#include "platform/base/date_time.h"
#include "serviceorders/general/store/campos_os_geral.h"
#include "serviceorders/general/store/data_hora_firebird.h"

#include <functional>
#include <type_traits>
#include <variant>

namespace serviceorders {

using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

namespace {

// One column of a memory table and the record field it holds.
template <class T>
struct Campo {
    const char* nome;
    FieldType tipo;
    // Left empty for a column without a record field, such as ID_OSGERAL in the detail tables;
    // Escrever skips it and Carregar or its calcular fills it.
    MembroOSGeral<T> membro = {};
    // Set for the VarChar columns; the other types leave it at 0.
    int tamanho = 0;
};

// An initializer_list is only a view, cheap to pass by value. The entries live as long as the
// namespace-scope lists below; a list built inside a function would not outlive it.
template <class T>
using Campos = std::initializer_list<Campo<T>>;

const FieldType kInt = FieldType::Integer;
const FieldType kInt64 = FieldType::BigInt;
const FieldType kTexto = FieldType::VarChar;
const FieldType kMemo = FieldType::TextBlob;
const FieldType kMoeda = FieldType::Numeric;
const FieldType kDataHora = FieldType::Timestamp;
// Besides naming the type, this marks a TDateTime member as a time of day for Escrever and
// LerLinha.
const FieldType kHora = FieldType::Time;

using O = TRascunhoOSGeral;
// Here ID_OSGERAL is tied to Codigo, unlike in the detail lists, so the order's code is read back
// from the head alone.
const Campos<O> kCabecalho = {{"ID_OSGERAL", kInt, &O::Codigo},
                              {"ID_CLIENTE", kInt, &O::Cliente},
                              {"ID_USUARIO", kInt, &O::Atendente},
                              {"ID_TECNICO", kInt, &O::Tecnico},
                              {"ID_PARCELAMENTO", kInt, &O::Condicao},
                              {"SITUACAO", kTexto, &O::Situacao, 1},
                              {"APRAZO", kTexto, &O::APrazo, 1},
                              {"OBSERVACAO", kMemo, &O::Observacao},
                              {"DT_CADASTRO", kDataHora, &O::Cadastro},
                              {"DT_ENTRADA", kDataHora, &O::Entrada},
                              {"DT_FECHAMENTO", kDataHora, &O::Fechamento},
                              {"DT_ENTREGA", kDataHora, &O::Entrega},
                              {"DT_CANCELAMENTO", kDataHora, &O::Cancelamento},
                              {"ID_USUARIO_CANCELAMENTO", kInt, &O::UsuarioCancelamento}};
using P = TProdutoOSGeral;
const Campos<P> kProdutos = {{"ID_OSGERAL", kInt},
                             {"ID_PRODUTO", kInt, &P::Codigo},
                             {"ID_UNIDADE", kTexto, &P::Unidade, 3},
                             {"ID_USUARIO", kInt, &P::Usuario},
                             {"QUANTIDADE", kMoeda, &P::Quantidade},
                             {"VL_UNITARIO", kMoeda, &P::ValorUnitario},
                             {"VL_TOTAL", kMoeda, &P::Total},
                             {"TIPO_DESCONTO", kTexto, &P::TipoDesconto, 1},
                             {"TAXA_DESCONTO", kMoeda, &P::TaxaDesconto},
                             {"VL_DESCONTO", kMoeda, &P::Desconto}};
using S = TServicoOSGeral;
const Campos<S> kServicos = {{"ID_OSGERAL", kInt},
                             {"ID_PRODUTO", kInt, &S::Codigo},
                             {"ID_UNIDADE", kTexto, &S::Unidade, 3},
                             {"ID_USUARIO", kInt, &S::Usuario},
                             {"QUANTIDADE", kMoeda, &S::Quantidade},
                             {"VL_UNITARIO", kMoeda, &S::ValorUnitario},
                             {"VL_TOTAL", kMoeda, &S::Total}};
using B = TObjetoOSGeral;
// BUSCADESCRICAO makes the round trip with the other columns, so the object's text survives a load
// and a read.
const Campos<B> kObjetos = {{"ID_OSGERAL", kInt},
                            {"ID_CLIENTE_OBJETO", kInt, &B::Codigo},
                            {"ID_USUARIO_ENTREGA", kInt, &B::UsuarioEntrega},
                            {"PROBLEMA", kMemo, &B::Problema},
                            {"OBSERVACAO", kMemo, &B::Observacao},
                            {"OBSERVACAO_ENTREGA", kMemo, &B::ObservacaoEntrega},
                            {"DT_GARANTIA", kDataHora, &B::Garantia},
                            {"DT_REVISAO", kDataHora, &B::Revisao},
                            {"DT_ENTREGA", kDataHora, &B::Entrega},
                            {"DT_ENTRADA", kDataHora, &B::Entrada},
                            {"DT_PREVISAO_ENTREGA", kDataHora, &B::PrevisaoEntrega},
                            {"BUSCADESCRICAO", kTexto, &B::Descricao, 100}};
using D = TDuplicataOSGeral;
const Campos<D> kDuplicatas = {{"ID_OSGERAL", kInt},
                               {"ID_DUPLICATA", kInt, &D::Codigo},
                               {"ID_PARCELAMENTO", kInt, &D::Condicao},
                               {"ID_USUARIO", kInt, &D::Usuario},
                               {"NUMERO_DOCUMENTO", kTexto, &D::Numero, 255},
                               {"AVISTA", kTexto, &D::AVista, 1},
                               {"SITUACAO", kTexto, &D::Situacao, 1},
                               {"AGRUPA", kTexto, &D::Agrupa, 1},
                               {"DT_VENCIMENTO", kDataHora, &D::Vencimento},
                               {"DT_LIQUIDACAO", kDataHora, &D::Liquidacao},
                               {"VALOR", kMoeda, &D::Valor},
                               {"VALOR_BASE_COMISSAO", kMoeda, &D::BaseComissao},
                               {"ID_RECEBER", kInt64, &D::Titulo}};
using C = TCartaoOSGeral;
const Campos<C> kCartoes = {{"ID_OSGERAL", kInt},
                            {"ID_PARCELA", kInt, &C::Codigo},
                            {"ID_CARTAO", kInt, &C::Cartao},
                            {"DT_EMISSAO", kDataHora, &C::Emissao},
                            {"HR_EMISSAO", kHora, &C::Hora},
                            {"DT_VENCIMENTO", kDataHora, &C::Vencimento},
                            {"NU_NSU", kTexto, &C::NSU, 255},
                            {"NU_AUTORIZACAO", kTexto, &C::Autorizacao, 255},
                            {"VL_PARCELA", kMoeda, &C::Valor},
                            {"VL_BASE_COMISSAO", kMoeda, &C::BaseComissao},
                            {"ID_CARTAOCONTROLE", kInt64, &C::Controle}};
using Q = TChequeOSGeral;
const Campos<Q> kCheques = {{"ID_OSGERAL", kInt},
                            {"ID_PARCELA", kInt, &Q::Codigo},
                            {"CHR_IDBANCO", kInt, &Q::Banco},
                            {"CHR_AGENCIA", kTexto, &Q::Agencia, 255},
                            {"CHR_CONTA", kTexto, &Q::Conta, 255},
                            {"CHR_NUMCHEQUE", kTexto, &Q::Numero, 255},
                            {"CHR_DTVENCIMENTO", kDataHora, &Q::Vencimento},
                            {"CHR_VALOR", kMoeda, &Q::Valor},
                            {"CHR_OBSERVACAO", kMemo, &Q::Observacao},
                            {"CHR_IDCHEQUEREC", kInt64, &Q::Recebimento}};
// PERCORRIDA and TEMPO_OS are worked out when written and never read back.
using L = TDeslocamentoOSGeral;
const Campos<L> kDeslocamentos = {
    {"ID_OSGERAL", kInt},           {"DT_INICIO", kDataHora, &L::Inicio},
    {"DT_FIM", kDataHora, &L::Fim}, {"KM_INICIO", kInt, &L::KmInicio},
    {"KM_FIM", kInt, &L::KmFim},    {"CAR_PLACA", kTexto, &L::Placa, 8},
    {"PERCORRIDA", kInt},           {"TEMPO_OS", kInt}};

// The columns are added while the table is closed, and it opens once they are all in place.
template <class T>
void Redefinir(MemoryTable& t, Campos<T> campos) {
    t.Close();
    t.Clear();
    for (const Campo<T>& d : campos) {
        MemoryField f;
        f.name = QString::fromLatin1(d.nome);
        f.type = d.tipo;
        f.size = d.tamanho;
        t.AddField(f);
    }
    t.Open();
}

// The values written into a row, by field name.
class Escrita {
public:
    // Keeps a reference, so the table must outlive the writer; values go to whatever row the table
    // is on.
    explicit Escrita(MemoryTable& t) : t_(t) {}
    Escrita& V(const char* campo, const QVariant& valor) {
        t_.SetValue(QString::fromLatin1(campo), valor);
        return *this;
    }
    // The variant carries the Currency itself, so the amount does not pass through a
    // floating-point number.
    Escrita& Moeda(const char* campo, Currency valor) {
        return V(campo, QVariant::fromValue(valor));
    }
    // A date only when above 0: 0 stands for no date.
    Escrita& Data(const char* campo, TDateTime valor) {
        return V(campo,
                 valor > 0 ? QVariant(platform::base::TDateTimeToDateTime(valor)) : QVariant());
    }
    // Has no null case as Data has, because 0 is a valid time of day: midnight.
    Escrita& Hora(const char* campo, TDateTime valor) {
        return V(campo, platform::base::TDateTimeToTime(valor));
    }

private:
    MemoryTable& t_;
};

// The current row read back as the record's field types; null gives 0 or empty.
class Leitura {
public:
    explicit Leitura(const MemoryTable& t) : t_(t) {}
    QVariant V(const char* campo) const { return t_.Value(QString::fromLatin1(campo)); }
    int Inteiro(const char* campo) const { return V(campo).toInt(); }
    qint64 Inteiro64(const char* campo) const { return V(campo).toLongLong(); }
    QString Texto(const char* campo) const { return V(campo).toString(); }
    Currency Moeda(const char* campo) const { return MoedaDoValorOSGeral(V(campo)); }
    // A column may hand back a plain date or a date-time, and each has its own conversion. A
    // result not above 0 becomes 0, the mark for no date that Escrita::Data writes as null.
    TDateTime DataHora(const char* campo) const {
        const QVariant v = V(campo);
        if (v.metaType().id() == QMetaType::QDate)
            return platform::base::DateToTDateTime(v.toDate());
        const TDateTime d = platform::base::DateTimeToTDateTime(v.toDateTime());
        return d > 0 ? d : 0;
    }
    // 1899-12-30 is day 0 of TDateTime, so the result is the fraction of the day alone: 18:00
    // gives 0.75. The date part of a date-time value is dropped.
    TDateTime Hora(const char* campo) const {
        const QVariant v = V(campo);
        if (v.metaType().id() == QMetaType::QDateTime)
            return platform::base::DateTimeToTDateTime(QDate(1899, 12, 30), v.toDateTime().time());
        return platform::base::DateTimeToTDateTime(QDate(1899, 12, 30), v.toTime());
    }

private:
    const MemoryTable& t_;
};

// Writes each mapped field of the record into its column (a time column as a time of day).
template <class T>
void Escrever(Escrita& e, Campos<T> campos, const T& r) {
    for (const Campo<T>& c : campos) {
        // The member's type picks the conversion when the template is compiled: amounts, then
        // dates, then integers and texts as they are. The column's type is consulted only to tell
        // a time of day from a date. An empty membro matches no branch and writes nothing.
        std::visit(
            [&](auto m) {
                using M = decltype(m);
                if constexpr (std::is_same_v<M, Currency T::*>)
                    e.Moeda(c.nome, r.*m);
                else if constexpr (std::is_same_v<M, TDateTime T::*>)
                    c.tipo == kHora ? e.Hora(c.nome, r.*m) : e.Data(c.nome, r.*m);
                else if constexpr (!std::is_same_v<M, std::monostate>)
                    e.V(c.nome, r.*m);
            },
            c.membro);
    }
}

// Reads each mapped column of the current row into the record's field.
template <class T>
void LerLinha(const Leitura& l, Campos<T> campos, T& r) {
    // The same kHora test as in Escrever, so HR_EMISSAO is read the way it was written.
    for (const Campo<T>& c : campos)
        LerMembroOSGeral(l, c.nome, c.membro, c.tipo == kHora, r);
}

// Replaces the table's content with one row for each record. calcular, when given, fills the
// columns that have no record field, before the row is posted.
template <class T>
void Carregar(MemoryTable& t, Campos<T> campos, const QList<T>& linhas, int ordem,
              const std::function<void(Escrita&, const T&)>& calcular = {}) {
    Redefinir(t, campos);
    for (const T& l : linhas) {
        t.Append();
        Escrita e(t);
        Escrever(e, campos, l);
        if (calcular)
            calcular(e, l);
        // For a detail row this is the only place that sets the order's code; for the head it
        // repeats the value already written.
        e.V("ID_OSGERAL", ordem);
        t.Post();
    }
    // LerCachesOSGeral reads the head from the current row, so the table must be left on a row.
    t.First();
}

template <class T>
QList<T> Ler(MemoryTable& t, Campos<T> campos) {
    // Stores the row still being edited, so that its values are among those gathered.
    t.Post();
    const int atual = t.RecNo();
    QList<T> linhas;
    const Leitura l(t);
    if (t.First()) {
        do {
            // A fresh record for each row, so nothing carries over from the row before.
            T r;
            LerLinha(l, campos, r);
            linhas.append(r);
        } while (t.Next());
    }
    // Walking the rows moved the cursor, so it goes back to where the user of the table had it.
    // The range check leaves an empty table alone.
    if (atual >= 0 && atual < t.RecordCount())
        t.MoveTo(atual);
    return linhas;
}

}  // namespace

// Whole hours, the rest dropped: 08:00 to 10:59 gives 2. Subtracting integer milliseconds keeps an
// exact span of 2 hours from falling just below 2, as fractions of a day could.
int HorasEntre(TDateTime Inicio, TDateTime Fim) {
    const qint64 ms = MilissegundosDataHora(Fim) - MilissegundosDataHora(Inicio);
    return int(ms / 3600000);
}

void CarregarCachesOSGeral(const TRascunhoOSGeral& Ordem, TCachesOSGeral Tabelas) {
    const int ordem = Ordem.Codigo;
    // The head goes through the same routine as a list of one row.
    Carregar(Tabelas.Cabecalho, kCabecalho, {Ordem}, ordem);
    Carregar(Tabelas.Produtos, kProdutos, Ordem.Produtos, ordem);
    Carregar(Tabelas.Servicos, kServicos, Ordem.Servicos, ordem);
    Carregar(Tabelas.Objetos, kObjetos, Ordem.Objetos, ordem);
    Carregar(Tabelas.Duplicatas, kDuplicatas, Ordem.Duplicatas, ordem);
    Carregar(Tabelas.Cartoes, kCartoes, Ordem.Cartoes, ordem);
    Carregar(Tabelas.Cheques, kCheques, Ordem.Cheques, ordem);
    // The record type is spelled out because it cannot be deduced through std::function from a
    // lambda.
    Carregar<TDeslocamentoOSGeral>(
        Tabelas.Deslocamentos, kDeslocamentos, Ordem.Deslocamentos, ordem,
        [](Escrita& e, const TDeslocamentoOSGeral& d) {
            // An open leg has KmFim 0 and gets a null distance instead of a negative one; 100 to
            // 150 gives 50. The time is null unless the end is after the start, while a leg of 40
            // minutes gives 0 hours, not null.
            e.V("PERCORRIDA", d.KmFim > 0 ? QVariant(d.KmFim - d.KmInicio) : QVariant())
                .V("TEMPO_OS",
                   d.Fim > d.Inicio ? QVariant(HorasEntre(d.Inicio, d.Fim)) : QVariant());
        });
}

// Gathers everything in a local order and assigns it last, so an exception on the way leaves Ordem
// as it was.
void LerCachesOSGeral(TCachesOSGeral Tabelas, TRascunhoOSGeral& Ordem) {
    TRascunhoOSGeral o;
    // The head does not pass through Ler, so it is posted here, and its current row is read
    // without moving the cursor.
    Tabelas.Cabecalho.Post();
    LerLinha(Leitura(Tabelas.Cabecalho), kCabecalho, o);
    o.Produtos = Ler(Tabelas.Produtos, kProdutos);
    o.Servicos = Ler(Tabelas.Servicos, kServicos);
    o.Objetos = Ler(Tabelas.Objetos, kObjetos);
    o.Duplicatas = Ler(Tabelas.Duplicatas, kDuplicatas);
    o.Cartoes = Ler(Tabelas.Cartoes, kCartoes);
    o.Cheques = Ler(Tabelas.Cheques, kCheques);
    o.Deslocamentos = Ler(Tabelas.Deslocamentos, kDeslocamentos);
    Ordem = o;
}

}  // namespace serviceorders
