// The service items a description carries as a list (the writers' tabulated or JSON forms),
// read back into NFSe.Servico.ItemServico.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "nfse/library/config/core/provedor_nfse.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/xml/core/nfse_rclass.h"

namespace nfse::library {

using platform::base::Currency;

namespace {

// An amount of the tabulated form: "." and "," both separators, the last one decimal.
Currency ValorTexto(const QString& texto) {
    // Text that cannot be parsed counts as zero, which Completar then treats like a missing
    // amount.
    return Currency::Parse(texto.trimmed()).value_or(Currency());
}

// A JSON member as an amount: a number, or a text holding one; missing reads as 0.
Currency ValorJson(const QJsonValue& v) {
    if (v.isDouble())
        return Currency::FromDoubleBankers(v.toDouble());
    if (v.isString())
        return ValorTexto(v.toString());
    return Currency();
}

// The completion rules of an item read from a list.
void Completar(TItemServicoCollectionItem& it) {
    // The steps build on each other, so their order matters: total, then base, then tax. With
    // quantity 2, unit price 50 and rate 5, an item without amounts gets total 100, base 100 and
    // ISS 5. A zero given in the list cannot be told from an absent value and is filled as well.
    if (it.ValorTotal == Currency())
        it.ValorTotal = it.ValorUnitario * it.Quantidade;
    if (it.BaseCalculo == Currency())
        it.BaseCalculo = it.ValorTotal;
    // Set without a test, since it has to follow the base whether that was read or derived.
    it.ValorBCINSS = it.BaseCalculo;
    if (it.ValorISS == Currency())
        it.ValorISS = it.BaseCalculo * it.Aliquota / 100;
}

}  // namespace

// Returns the text from the first "[" or "{" to its matching close: "Obs [{x}] fim" gives "[{x}]".
// With no bracket, or one left unclosed, the whole text comes back.
QString TNFSeRClass::ExtrairListaDiscriminacao(const QString& texto) {
    if (texto.isEmpty())
        return QString();
    int inicio = -1;
    for (int i = 0; i < texto.size(); ++i)
        if (texto[i] == QLatin1Char('[') || texto[i] == QLatin1Char('{')) {
            inicio = i;
            break;
        }
    if (inicio < 0)
        return texto;
    const QChar abre = texto[inicio];
    const QChar fecha = abre == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('}');
    int nivel = 1;
    int i = inicio + 1;
    // Only brackets of the opening kind change the depth. The loop leaves i one past the closing
    // bracket, which makes i - inicio the block's length.
    for (; i < texto.size() && nivel > 0; ++i) {
        if (texto[i] == abre)
            ++nivel;
        else if (texto[i] == fecha)
            --nivel;
    }
    return nivel == 0 ? texto.mid(inicio, i - inicio) : texto;
}

// Both kinds of bracket must occur, so a note with a plain "[1]" or "{x}" is not taken for a list.
bool TNFSeRClass::DiscriminacaoTemLista(const QString& Discriminacao) {
    const QString bloco = ExtrairListaDiscriminacao(Discriminacao);
    return bloco.contains(QLatin1Char('[')) && bloco.contains(QLatin1Char(']')) &&
           bloco.contains(QLatin1Char('{')) && bloco.contains(QLatin1Char('}'));
}

void TNFSeRClass::LerItensDiscriminacao(const QString& Discriminacao) {
    // Cleared first and set again only once a list is found, so the setting reflects the latest
    // text. It changes even when there is no note to fill.
    if (Owner())
        Owner()->ConfigGeral().DetalharServico = false;
    if (!DiscriminacaoTemLista(Discriminacao))
        return;
    const QString bloco = ExtrairListaDiscriminacao(Discriminacao);
    if (Owner())
        Owner()->ConfigGeral().DetalharServico = true;
    if (!NFSe)
        return;
    // Reached only with a list at hand; a description without one leaves existing items alone.
    NFSe->Servico.ItemServico.Clear();
    // A quoted key directly followed by a colon marks the JSON form.
    if (bloco.contains(QLatin1String("\":")))
        LerItensDiscriminacaoJson(bloco);
    else
        LerItensDiscriminacaoTabulada(bloco);
}

void TNFSeRClass::LerItensDiscriminacaoJson(const QString& bloco) {
    // Wrapped as member "a" so the list can be fetched as a value. Malformed JSON, or a block that
    // is an object and not an array, ends as an empty array and adds no items.
    const QByteArray texto = QStringLiteral("{\"a\": %1}").arg(bloco).toUtf8();
    const QJsonArray itens =
        QJsonDocument::fromJson(texto).object().value(QLatin1String("a")).toArray();
    for (const QJsonValue& valor : itens) {
        const QJsonObject o = valor.toObject();
        TItemServicoCollectionItem& it = NFSe->Servico.ItemServico.New();
        // toString gives an empty text for anything but a JSON string, so a code written as a
        // number also falls back to the note's service code.
        QString codigo = o.value(QLatin1String("ItemServico")).toString();
        if (codigo.isEmpty())
            codigo = NFSe->Servico.ItemListaServico;
        it.ItemListaServico = NormatizarItemListaServico(codigo);
        it.xItemListaServico = ItemListaServicoDescricao(it.ItemListaServico);
        it.Descricao = o.value(QLatin1String("Descricao")).toString();
        it.Quantidade = ValorJson(o.value(QLatin1String("Quantidade")));
        it.ValorUnitario = ValorJson(o.value(QLatin1String("ValorUnitario")));
        it.ValorTotal = ValorJson(o.value(QLatin1String("ValorServico")));
        it.BaseCalculo = ValorJson(o.value(QLatin1String("ValorBaseCalculo")));
        it.Aliquota = ValorJson(o.value(QLatin1String("Aliquota")));
        it.ValorISS = ValorJson(o.value(QLatin1String("ValorISS")));
        Completar(it);
    }
}

void TNFSeRClass::LerItensDiscriminacaoTabulada(const QString& bloco) {
    QString t = bloco;
    const QString dupla = QStringLiteral("{[[Descricao={[[Descricao=");
    // Repeated because one pass does not rescan its own output: three openings in a row become
    // two, and the next pass makes them one.
    while (t.contains(dupla))
        t.replace(dupla, QStringLiteral("{[[Descricao="));
    const int corte = t.indexOf(QLatin1String("]]}]["));
    // The 3 keeps "]]}" and drops the rest from "][" on, so text after the list is not searched
    // for items.
    if (corte >= 0)
        t = t.left(corte + 3);

    // Each item is its own "[[...]]" block: a key missing from one item is not taken from the
    // next one.
    int pos = 0;
    while (true) {
        const int inicio = t.indexOf(QLatin1String("[["), pos);
        if (inicio < 0)
            break;
        int fim = t.indexOf(QLatin1String("]]"), inicio + 2);
        if (fim < 0)
            fim = t.size();
        // Keeps one bracket on each side: "[[A=1][B=2]]" gives "[A=1][B=2]", where every key has
        // its own pair for the lookup below.
        const QString item = t.mid(inicio + 1, fim - inicio);
        pos = fim + 2;
        const auto valor = [&item](const char* chave) {
            const QString marca = QLatin1Char('[') + QLatin1String(chave) + QLatin1Char('=');
            const int a = item.indexOf(marca);
            if (a < 0)
                return QString();
            // The value runs to the next "]", or to the end of the item when that bracket is
            // missing.
            const int v = a + marca.size();
            const int b = item.indexOf(QLatin1Char(']'), v);
            return b < 0 ? item.mid(v) : item.mid(v, b - v);
        };
        // An item without a description ends the whole reading, including any blocks after it.
        const QString descricao = valor("Descricao");
        if (descricao.isEmpty())
            break;
        QString codigo = valor("ItemServico");
        if (codigo.isEmpty())
            codigo = NFSe->Servico.ItemListaServico;
        TItemServicoCollectionItem& it = NFSe->Servico.ItemServico.New();
        it.Descricao = descricao;
        it.ItemListaServico = NormatizarItemListaServico(codigo);
        it.xItemListaServico = ItemListaServicoDescricao(it.ItemListaServico);
        it.Quantidade = ValorTexto(valor("Quantidade"));
        it.ValorUnitario = ValorTexto(valor("ValorUnitario"));
        it.ValorTotal = ValorTexto(valor("ValorServico"));
        it.BaseCalculo = ValorTexto(valor("ValorBaseCalculo"));
        it.Aliquota = ValorTexto(valor("Aliquota"));
        it.ValorISS = ValorTexto(valor("ValorISS"));
        Completar(it);
    }
}

}  // namespace nfse::library
