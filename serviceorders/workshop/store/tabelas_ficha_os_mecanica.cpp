/*
 * Carries a workshop order between its draft and the in-memory tables a screen edits. The Criar
 * functions define and fill the tables for head, vehicle and item lines, and OSMecanicaDaTela
 * reads them back into a draft. Codes and dates that are not set are zero in the draft and null in
 * the tables, and the small converters keep both directions in step. Line totals exist only in the
 * tables and must be recalculated whenever a quantity or price changes.
 */
#include "serviceorders/workshop/store/tabelas_ficha_os_mecanica.h"

#include "serviceorders/workshop/core/ficha_os_mecanica.h"

namespace serviceorders {

using platform::base::Currency;
using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

namespace {

void Campo(MemoryTable& t, const char* nome, FieldType tipo, int tamanho = 0) {
    MemoryField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.size = tamanho;
    t.AddField(f);
}

// Each Criar function starts here, so the same table can be defined and filled again for another
// order.
void Redefinir(MemoryTable& t) {
    t.Close();
    t.Clear();
}

// Null shows as an empty field where 0 would look like a code. Reading back, toInt turns the null
// into 0 again.
QVariant Positivo(int v) {
    return v > 0 ? QVariant(v) : QVariant();
}

QVariant Data(TDateTime d) {
    return d > 0 ? QVariant(platform::base::TDateTimeToDateTime(d)) : QVariant();
}

// The reverse of Data: null, invalid and non-positive dates all become 0, the draft's mark for no
// date.
TDateTime LerData(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return 0;
    const TDateTime d = platform::base::DateTimeToTDateTime(v.toDateTime());
    return d > 0 ? d : 0;
}

// A cell may hold a Currency, a text or another number, depending on who wrote it. A Currency is
// taken as it is, a text that cannot be parsed counts as zero, and the rest goes through a double
// with banker's rounding.
Currency LerMoeda(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return Currency();
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    if (v.metaType().id() == QMetaType::QString)
        return Currency::Parse(v.toString()).value_or(Currency());
    return Currency::FromDoubleBankers(v.toDouble());
}

// Completes a record still being edited or inserted, so that its values are there to be read. A
// closed or browsing table is left alone.
void Postar(MemoryTable& t) {
    if (t.Active() && t.State() != MemoryTable::RowState::Browse)
        t.Post();
}

}  // namespace

// The code is a parameter of its own and is what the table shows; o.Codigo is not used.
void CriarCabecalhoOSMecanica(MemoryTable& c, const TRascunhoOSMecanica& o, int Codigo) {
    Redefinir(c);
    Campo(c, "ID_ORDEMSERVICO", FieldType::Integer);
    Campo(c, "REQUISICAO", FieldType::VarChar, 20);
    Campo(c, "ID_CLIENTE", FieldType::Integer);
    Campo(c, "ID_MECANICO", FieldType::Integer);
    Campo(c, "DT_ENTRADA", FieldType::Timestamp);
    Campo(c, "DT_CADASTRO", FieldType::Timestamp);
    Campo(c, "DT_ENTREGA", FieldType::Timestamp);
    Campo(c, "DT_FECHAMENTO", FieldType::Timestamp);
    Campo(c, "OBSERVACAO", FieldType::TextBlob);
    c.Open();
    // Values are matched to fields by position, so this list must keep the order of the Campo
    // calls above.
    c.Append({Codigo, o.Requisicao, Positivo(o.Cliente), Positivo(o.Mecanico), Data(o.Entrada),
              Data(o.Cadastro), Data(o.Entrega), Data(o.Fechamento), o.Observacao});
}

// Mileage and fuel keep a zero as zero, unlike the codes of the head.
void CriarCarroOSMecanica(MemoryTable& t, const TVeiculoOSMecanica& v) {
    Redefinir(t);
    Campo(t, "PLACA", FieldType::VarChar, 10);
    Campo(t, "QUILOMETRAGEM", FieldType::Integer);
    Campo(t, "COMBUSTIVEL", FieldType::Integer);
    t.Open();
    t.Append({v.Placa, v.Quilometragem, v.Combustivel});
}

void CriarItensOSMecanica(MemoryTable& t, const QList<TItemOSMecanica>& Linhas) {
    Redefinir(t);
    Campo(t, "ID_PRODUTO", FieldType::Integer);
    Campo(t, "ID_UNIDADE", FieldType::VarChar, 3);
    Campo(t, "QUANTIDADE", FieldType::Numeric);
    Campo(t, "VL_UNITARIO", FieldType::Numeric);
    Campo(t, "calc_ValorTotalItem", FieldType::Numeric);
    t.Open();
    for (const TItemOSMecanica& i : Linhas) {
        t.Append({Positivo(i.Produto), i.Unidade, QVariant::fromValue(i.Quantidade),
                  QVariant::fromValue(i.ValorUnitario)});
        // Works on the current record, so it has to run right after each Append, which fills only
        // the first four fields.
        CalcularTotalLinhaOSMecanica(t);
    }
    t.First();
}

// Product and unit start null for the user to fill in; quantity and price take the defaults of a
// new item, so the total is already right.
void NovaLinhaOSMecanica(MemoryTable& t) {
    const TItemOSMecanica i = NovoItemOSMecanica();
    t.Insert({QVariant(), QVariant(), QVariant::fromValue(i.Quantidade),
              QVariant::fromValue(i.ValorUnitario)});
    CalcularTotalLinhaOSMecanica(t);
}

// Does nothing without a current record. For 1.5 × 3.3333 the exact 4.99995 becomes 5.0000.
void CalcularTotalLinhaOSMecanica(MemoryTable& t) {
    if (t.RecNo() < 0)
        return;
    // Currency × Currency: exact, then rounded to four decimals (half to even).
    const Currency total = LerMoeda(t.Value(QStringLiteral("QUANTIDADE"))) *
                           LerMoeda(t.Value(QStringLiteral("VL_UNITARIO")));
    t.SetValue(QStringLiteral("calc_ValorTotalItem"), QVariant::fromValue(total));
}

// Starts from a copy of Original, so whatever the tables do not hold, such as the situation,
// survives. The code also comes from Original, not from the head table.
TRascunhoOSMecanica OSMecanicaDaTela(const TRascunhoOSMecanica& Original,
                                     TTabelasFichaOSMecanica t) {
    // Pending edits are posted before any reading, or the value being typed in the current field's
    // record could be missed.
    Postar(t.Cabecalho);
    Postar(t.Carro);
    TRascunhoOSMecanica o = Original;
    t.Cabecalho.First();
    const auto v = [&](const char* campo) { return t.Cabecalho.Value(QString::fromLatin1(campo)); };
    o.Cliente = v("ID_CLIENTE").toInt();
    o.Mecanico = v("ID_MECANICO").toInt();
    o.Requisicao = v("REQUISICAO").toString();
    o.Observacao = v("OBSERVACAO").toString();
    o.Entrada = LerData(v("DT_ENTRADA"));
    o.Cadastro = LerData(v("DT_CADASTRO"));
    o.Entrega = LerData(v("DT_ENTREGA"));
    o.Fechamento = LerData(v("DT_FECHAMENTO"));
    t.Carro.First();
    // The hyphen is dropped so that the plate compares equal to the stored form, ABC1D23.
    o.Veiculo.Placa = PlacaSemHifen(t.Carro.Value(QStringLiteral("PLACA")).toString());
    o.Veiculo.Quilometragem = t.Carro.Value(QStringLiteral("QUILOMETRAGEM")).toInt();
    o.Veiculo.Combustivel = t.Carro.Value(QStringLiteral("COMBUSTIVEL")).toInt();
    for (size_t s = 0; s < t.Itens.size(); ++s) {
        MemoryTable& itens = *t.Itens[s];
        Postar(itens);
        QList<TItemOSMecanica> linhas;
        // The current line is remembered and restored after the loop, so the user's position in
        // the table is kept. It is negative when there is none, and then nothing is restored.
        const int atual = itens.RecNo();
        const int produto = itens.FieldIndex(QStringLiteral("ID_PRODUTO"));
        const int unidade = itens.FieldIndex(QStringLiteral("ID_UNIDADE"));
        const int quantidade = itens.FieldIndex(QStringLiteral("QUANTIDADE"));
        const int unitario = itens.FieldIndex(QStringLiteral("VL_UNITARIO"));
        // The calculated total is not read, since the draft holds only quantity and price. An
        // empty table gives an empty list, which clears that section of the copy.
        for (int n = 0; n < itens.RecordCount(); ++n) {
            TItemOSMecanica i;
            i.Produto = itens.ValueAt(n, produto).toInt();
            i.Unidade = itens.ValueAt(n, unidade).toString();
            i.Quantidade = LerMoeda(itens.ValueAt(n, quantidade));
            i.ValorUnitario = LerMoeda(itens.ValueAt(n, unitario));
            linhas.append(i);
        }
        if (atual >= 0)
            itens.MoveTo(atual);
        // Sections are matched by index, so t.Itens must list its tables in the same order as the
        // draft's sections.
        o.Itens[s] = linhas;
    }
    return o;
}

}  // namespace serviceorders
