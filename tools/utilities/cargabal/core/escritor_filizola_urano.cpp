// Filizola: an item file and three side files (sectors and keys, nutrition, recipes). Urano:
// one file of framed records, each closed by a checksum.
#include "tools/utilities/cargabal/core/carga_bal.h"

namespace tools::cargabal {

namespace {

using C = TContextoRegistro;

// The sale kind's letter. The EAN-13 kinds have none of their own: the weighed one is
// written as weighed, the one by unit as by unit.
TValorCampo LetraVenda(const C& c) {
    // The two EAN-13 kinds share their case with the plain kind they are sold as, so tpvEAN13
    // yields P and tpvEAN13Und yields U. A value outside the four enumerators falls past the
    // switch to the empty text at the end.
    switch (c.Item.Tipo) {
        case TFxCargaBalTipoVenda::tpvPeso:
        case TFxCargaBalTipoVenda::tpvEAN13:
            return QStringLiteral("P");
        case TFxCargaBalTipoVenda::tpvUnidade:
        case TFxCargaBalTipoVenda::tpvEAN13Und:
            return QStringLiteral("U");
    }
    return QString();
}

TValorCampo Codigo(const C& c) {
    return qint64(c.Item.Codigo);
}
TValorCampo Descricao(const C& c) {
    return c.Item.Descricao;
}

// Frame characters, given by code: 2 and 3 are the ASCII start and end of text. A Urano record
// opens with one of the three kind characters below, then kInicioTexto, and closes with kFimTexto
// after the checksum.
constexpr QChar kInicioTexto(2);
constexpr QChar kFimTexto(3);
constexpr QChar kTipoProduto(10);
constexpr QChar kTipoNutricional(11);
constexpr QChar kTipoReceita(12);

// The record closed: the checksum (the sum of its character codes in upper-case
// hexadecimal, at least 4 digits) and the end of text.
QString FecharUrano(const QString& registro) {
    // Everything passed in is summed, so the kind character and the start of text count, while the
    // end of text is added later and does not. A record of codes 10, 2 and 65 sums to 77, which is
    // 4D in hexadecimal and is written as 004D. Padding never cuts: a sum above FFFF keeps its
    // fifth digit.
    quint64 soma = 0;
    for (const QChar c : registro) {
        soma += c.unicode();
    }
    return registro + QString::number(soma, 16).toUpper().rightJustified(4, u'0') + kFimTexto;
}

}  // namespace

const TLeiauteRegistro& LeiauteItemFilizola() {
    // Built on the first call and shared by later ones. Each field starts where the previous one
    // ends (1 + 6 = 7, 7 + 1 = 8) and the last ends at the declared length, 166 + 4 - 1 = 169.
    // Changing one width therefore means moving the later starts and the total too.
    static const TLeiauteRegistro l{
        "item Filizola",
        169,
        {
            CampoNumero(1, 6, "Codigo", Codigo),
            CampoCodigo(7, 1, "Tipo", LetraVenda),
            CampoTexto(8, 22, "Descricao", Descricao),
            CampoDecimal(30, 7, 2, "ValorVenda",
                         [](const C& c) -> TValorCampo { return c.Item.ValorVenda; }),
            CampoNumero(37, 3, "Validade",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.Validade); }),
            CampoFixo(40, 126, ' '),
            CampoDecimal(166, 4, 3, "Tara.Valor",
                         [](const C& c) -> TValorCampo { return c.Item.Tara.Valor; }),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteSetorFilizola() {
    // The only Filizola layout that reads c.Sequencia, the product's position in the list counted
    // from 1. It carries both the sector's text and the key, so one line serves a product that has
    // either of them.
    static const TLeiauteRegistro l{
        "setor Filizola",
        25,
        {
            CampoTexto(1, 12, "Setor.Descricao",
                       [](const C& c) -> TValorCampo { return c.Item.Setor.Descricao; }),
            CampoNumero(13, 6, "Codigo", Codigo),
            CampoNumero(19, 4, "Sequencia",
                        [](const C& c) -> TValorCampo { return qint64(c.Sequencia); }),
            CampoNumero(23, 3, "Teclado.Tecla",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.Teclado.Tecla); }),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteNutricionalFilizola() {
    // From column 42 the line is ten slots of nine characters, five for the value and four of
    // filler: 41 + 10 * 9 = 131. The slots at 105 and 114 hold asterisks instead of a value, which
    // keeps sodium at 123.
    static const TLeiauteRegistro l{
        "nutricional Filizola",
        131,
        {
            CampoNumero(1, 6, "Codigo", Codigo),
            CampoTexto(7, 35, "Nutricional.Descricao",
                       [](const C& c) -> TValorCampo { return c.Item.Nutricional.Descricao; }),
            CampoNumero(42, 5, "Nutricional.ValorEnergetico",
                        [](const C& c) -> TValorCampo {
                            return qint64(c.Item.Nutricional.ValorEnergetico);
                        }),
            CampoFixo(47, 4, '0'),
            CampoDecimal(51, 5, 1, "Nutricional.Carboidrato",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.Carboidrato; }),
            CampoFixo(56, 4, '0'),
            CampoDecimal(60, 5, 1, "Nutricional.Proteina",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.Proteina; }),
            CampoFixo(65, 4, '0'),
            CampoDecimal(69, 5, 1, "Nutricional.GorduraTotal",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.GorduraTotal; }),
            CampoFixo(74, 4, '0'),
            CampoDecimal(
                78, 5, 1, "Nutricional.GorduraSaturada",
                [](const C& c) -> TValorCampo { return c.Item.Nutricional.GorduraSaturada; }),
            CampoFixo(83, 4, '0'),
            CampoDecimal(87, 5, 1, "Nutricional.GorduraTrans",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.GorduraTrans; }),
            CampoFixo(92, 4, '0'),
            CampoDecimal(96, 5, 1, "Nutricional.Fibra",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.Fibra; }),
            CampoFixo(101, 4, '0'),
            CampoFixo(105, 5, '*'),
            CampoFixo(110, 4, '*'),
            CampoFixo(114, 5, '*'),
            CampoFixo(119, 4, '*'),
            CampoDecimal(123, 5, 1, "Nutricional.Sodio",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.Sodio; }),
            CampoFixo(128, 4, '0'),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteReceitaFilizola() {
    // Reads c.CodigoInformacao, so it needs a context that holds the derived code; the other
    // Filizola layouts do not look at it. The recipe's 840 characters end at 864, and the closing
    // @ takes column 865.
    static const TLeiauteRegistro l{
        "receita Filizola",
        865,
        {
            CampoFixo(1, 12, ' '),
            CampoNumero(13, 6, "Codigo", Codigo),
            CampoNumero(19, 6, "InformacaoExtra.Codigo",
                        [](const C& c) -> TValorCampo { return qint64(c.CodigoInformacao); }),
            CampoTexto(25, 840, "InformacaoExtra.Receita",
                       [](const C& c) -> TValorCampo { return c.Item.InformacaoExtra.Receita; }),
            CampoFixo(865, 1, '@'),
        }};
    return l;
}

// Up to the letter D, after the kind character and the start of text; the price field may
// be longer than its 9 characters.
const TLeiauteRegistro& LeiauteProdutoUrano() {
    // Positions count from the start of the frame, where columns 1 and 2 are the kind and the
    // start of text. The fields thus begin at 3 and end at 42, which gives the declared 40
    // characters.
    static const TLeiauteRegistro l{
        "produto Urano",
        40,
        {
            CampoNumero(3, 5, "Codigo", Codigo),
            CampoCodigo(8, 1, "Tipo", LetraVenda),
            CampoTexto(9, 20, "Descricao", Descricao),
            CampoPreco(29, 9, "ValorVenda",
                       [](const C& c) -> TValorCampo { return c.Item.ValorVenda; }),
            CampoNumero(38, 4, "Validade",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.Validade); }),
            CampoFixo(42, 1, 'D'),
        }};
    return l;
}

// Walks the products once and spreads each over up to four lists: the item line is unconditional,
// and the side lines depend on what the product has filled in.
void GerarFilizola(TFxCargaBal& carga, TListasCarga& listas) {
    using T = TTipoArquivoCarga;
    TFxCargaBalItens& produtos = carga.Produtos();
    for (int i = 0; i < produtos.Count(); ++i) {
        TFxCargaBalItem& item = produtos[i];
        // The 0 stands in for the extra-information code, which the item, sector and nutrition
        // layouts do not read. The sequence follows the product list, not the sector file, so if
        // only products 1 and 3 have keys their sector lines carry 1 and 3.
        const TContextoRegistro c{item, 0, i + 1};
        listas[T::Itens].Adicionar(MontarRegistro(LeiauteItemFilizola(), c));
        if (!item.Setor.Descricao.isEmpty() || item.Teclado.Tecla > 0) {
            listas[T::Setores].Adicionar(MontarRegistro(LeiauteSetorFilizola(), c));
        }
        // Presence is judged by the description here, not by the code or the portion size.
        if (!item.Nutricional.Descricao.isEmpty()) {
            listas[T::Nutricional].Adicionar(MontarRegistro(LeiauteNutricionalFilizola(), c));
        }
        // Deriving the code may change item.InformacaoExtra.Codigo, which is why the item is held
        // by a non-const reference in this loop.
        const TContextoRegistro r{item, item.CodigoInformacaoExtra(TFxCargaBalModelo::modFilizola),
                                  i + 1};
        const QString receita = MontarRegistro(LeiauteReceitaFilizola(), r);
        // The record is already built at this point, so MontarRegistro runs on the recipe of each
        // product; a recipe of 0 to 2 characters is only kept out of the list.
        if (item.InformacaoExtra.Receita.size() > 2) {
            listas[T::InformacaoExtra].Coletar(receita);
        }
        carga.ProgressoItem(i);
    }
}

// Writes everything to the item list, one to three records per product in the order product,
// nutrition, recipe. The three share the same 40 characters of product data and differ in the kind
// character and in what follows.
void GerarUrano(TFxCargaBal& carga, TListasCarga& listas) {
    TLinhasArquivo& itens = listas[TTipoArquivoCarga::Itens];
    TFxCargaBalItens& produtos = carga.Produtos();
    const QString espacosNutricional(209, u' ');
    for (int i = 0; i < produtos.Count(); ++i) {
        const TFxCargaBalItem& item = produtos[i];
        // Neither the 0 nor the sequence reaches the record, because the Urano product layout
        // reads only fields of the item. No code is derived for Urano, so the item can stay const.
        const QString comum = MontarRegistro(LeiauteProdutoUrano(), {item, 0, i + 1});
        itens.Adicionar(FecharUrano(QString(kTipoProduto) + kInicioTexto + comum));
        if (item.Nutricional.Qtd > 0) {
            itens.Adicionar(
                FecharUrano(QString(kTipoNutricional) + kInicioTexto + comum + espacosNutricional));
        }
        if (!item.InformacaoExtra.Receita.isEmpty()) {
            QString receita = QString(kTipoReceita) + kInicioTexto + comum;
            // The exact opposite of the test above for whole numbers, so a product with a recipe
            // gets the 209 spaces once: in its nutrition record when Qtd is 1 or more, otherwise
            // here.
            if (item.Nutricional.Qtd < 1) {
                receita += espacosNutricional;
            }
            receita += FormatarTexto(item.InformacaoExtra.Receita, 615);
            itens.Adicionar(FecharUrano(receita));
        }
        carga.ProgressoItem(i);
    }
}

}  // namespace tools::cargabal
