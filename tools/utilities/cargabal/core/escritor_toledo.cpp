// The Toledo family: one item file for modToledo; for modToledoMGV5 an item file that refers
// by code to the nutrition, extra-information, tare, supplier, fractioner, conservation and
// sector tables, and a keyboard file.
#include "tools/utilities/cargabal/core/carga_bal.h"

namespace tools::cargabal {

namespace {

using C = TContextoRegistro;

// The sale kind's code: EAN-13 by unit is 5, not 3.
TValorCampo CodigoVenda(const C& c) {
    // The codes are texts, so a value outside the enumeration can come back empty rather than as
    // 0, which would read as sold by weight. Both Toledo item layouts use this mapping, at column
    // 5 in the plain one and at column 3 in the MGV5 one.
    switch (c.Item.Tipo) {
        case TFxCargaBalTipoVenda::tpvPeso:
            return QStringLiteral("0");
        case TFxCargaBalTipoVenda::tpvUnidade:
            return QStringLiteral("1");
        case TFxCargaBalTipoVenda::tpvEAN13:
            return QStringLiteral("2");
        case TFxCargaBalTipoVenda::tpvEAN13Und:
            return QStringLiteral("5");
    }
    return QString();
}

// Used by both item layouts and by the sector table, so the reference in the MGV5 item line and
// the key of its sector line come from the same field and cannot differ.
TValorCampo SetorCodigo(const C& c) {
    return qint64(c.Item.Setor.Codigo);
}
TValorCampo Codigo(const C& c) {
    return qint64(c.Item.Codigo);
}
TValorCampo ValorVenda(const C& c) {
    return c.Item.ValorVenda;
}
TValorCampo Validade(const C& c) {
    return qint64(c.Item.Validade);
}
TValorCampo Descricao(const C& c) {
    return c.Item.Descricao;
}
// Fills both the reference in the MGV5 item line and the key of the nutrition line; changing its
// source changes the two together.
TValorCampo NutricionalCodigo(const C& c) {
    return qint64(c.Item.Nutricional.Codigo);
}
// Takes the code from the context, not from InformacaoExtra.Codigo, so the layouts that use it
// print whatever the caller derived. A context built with 0 prints 0 here.
TValorCampo CodigoInformacao(const C& c) {
    return qint64(c.CodigoInformacao);
}

}  // namespace

const TLeiauteRegistro& LeiauteItemToledo() {
    // The plain Toledo line stands alone: the recipe travels inside it, in columns 71 to 320, and
    // no side file is written for this version. It is also the only layout here that reads
    // ModeloEtiqueta, which pushes the kind, the code and the price two columns to the right of
    // their MGV5 places.
    static const TLeiauteRegistro l{
        "item Toledo",
        320,
        {
            CampoNumero(1, 2, "Setor.Codigo", SetorCodigo),
            CampoNumero(3, 2, "ModeloEtiqueta",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.ModeloEtiqueta); }),
            CampoCodigo(5, 1, "Tipo", CodigoVenda),
            CampoNumero(6, 6, "Codigo", Codigo),
            CampoDecimal(12, 6, 2, "ValorVenda", ValorVenda),
            CampoNumero(18, 3, "Validade", Validade),
            CampoTexto(21, 50, "Descricao", Descricao),
            CampoTexto(71, 250, "InformacaoExtra.Receita",
                       [](const C& c) -> TValorCampo { return c.Item.InformacaoExtra.Receita; }),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteItemToledoMGV5() {
    // Replaces the embedded recipe with codes that point into the side tables. The supplier, tare,
    // fractioner and conservation references come from the item's own CodigoFornecedor,
    // CodigoTara, CodigoFracionador and CodigoConservacao, while the table lines take their keys
    // from the nested structures. Nothing in the writer copies one to the other, so whoever fills
    // the item must keep each pair equal. The fixed zeros hold columns 75 to 78, 103 to 118 and
    // 127 to 134; without them the later references would shift.
    static const TLeiauteRegistro l{
        "item Toledo MGV5",
        150,
        {
            CampoNumero(1, 2, "Setor.Codigo", SetorCodigo),
            CampoCodigo(3, 1, "Tipo", CodigoVenda),
            CampoNumero(4, 6, "Codigo", Codigo),
            CampoDecimal(10, 6, 2, "ValorVenda", ValorVenda),
            CampoNumero(16, 3, "Validade", Validade),
            CampoTexto(19, 50, "Descricao", Descricao),
            CampoNumero(69, 6, "InformacaoExtra.Codigo", CodigoInformacao),
            CampoFixo(75, 4, '0'),
            CampoNumero(79, 6, "Nutricional.Codigo", NutricionalCodigo),
            CampoTexto(85, 1, "ImpValidade",
                       [](const C& c) -> TValorCampo { return qint64(c.Item.ImpValidade); }),
            CampoTexto(86, 1, "ImpEmbalagem",
                       [](const C& c) -> TValorCampo { return qint64(c.Item.ImpEmbalagem); }),
            CampoNumero(87, 4, "CodigoFornecedor",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.CodigoFornecedor); }),
            CampoTextoZeros(91, 12, "Lote", [](const C& c) -> TValorCampo { return c.Item.Lote; }),
            CampoFixo(103, 11, '0'),
            CampoFixo(114, 1, '0'),
            CampoFixo(115, 4, '0'),
            CampoNumero(119, 4, "CodigoTara",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.CodigoTara); }),
            CampoNumero(123, 4, "CodigoFracionador",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.CodigoFracionador); }),
            CampoFixo(127, 4, '0'),
            CampoFixo(131, 4, '0'),
            CampoNumero(135, 4, "CodigoConservacao",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.CodigoConservacao); }),
            CampoTextoZeros(139, 12, "EAN13Fornecedor",
                            [](const C& c) -> TValorCampo { return c.Item.EAN13Fornecedor; }),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteTeclaToledoMGV5() {
    // Ties a key to a product: keyboard, page and key come first, then the product code. The
    // description gets 24 characters here against 50 in the item line, so a long one is held
    // differently in the two files. The spaces from column 37 bring the line to 37 + 255 - 1 =
    // 291.
    static const TLeiauteRegistro l{
        "tecla Toledo MGV5",
        291,
        {
            CampoNumero(
                1, 2, "Teclado.Codigo_Teclado",
                [](const C& c) -> TValorCampo { return qint64(c.Item.Teclado.Codigo_Teclado); }),
            CampoNumero(
                3, 1, "Teclado.Pagina_Teclado",
                [](const C& c) -> TValorCampo { return qint64(c.Item.Teclado.Pagina_Teclado); }),
            CampoNumero(4, 2, "Teclado.Tecla",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.Teclado.Tecla); }),
            CampoNumero(6, 6, "Codigo", Codigo),
            CampoFixo(12, 1, '0'),
            CampoTexto(13, 24, "Descricao", Descricao),
            CampoFixo(37, 255, ' '),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteInformacaoToledoMGV5() {
    // Keyed by the derived code, the same value that the item line carries at column 69. Unlike
    // the Filizola and Urano recipe records, it also writes the observation, ahead of the recipe.
    static const TLeiauteRegistro l{
        "informação extra Toledo MGV5",
        946,
        {
            CampoNumero(1, 6, "InformacaoExtra.Codigo", CodigoInformacao),
            CampoTexto(7, 100, "InformacaoExtra.Observacao",
                       [](const C& c) -> TValorCampo { return c.Item.InformacaoExtra.Observacao; }),
            CampoTexto(107, 840, "InformacaoExtra.Receita",
                       [](const C& c) -> TValorCampo { return c.Item.InformacaoExtra.Receita; }),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteNutricionalToledoMGV5() {
    // The three enumerations are written as their positions, so the order of the enumerators in
    // the header is part of the file format. One and a half cups, for example, has PartDecimal
    // tpPara12, written as 3, and MedCaseira tpXicara, written as 03. The amounts have narrower
    // fields than in the Filizola line: three characters for protein, the fats and fibre, against
    // five there.
    static const TLeiauteRegistro l{
        "nutricional Toledo MGV5",
        45,
        {
            CampoFixo(1, 1, 'N'),
            CampoNumero(2, 6, "Nutricional.Codigo", NutricionalCodigo),
            CampoFixo(8, 1, '0'),
            CampoNumero(9, 3, "Nutricional.Qtd",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.Nutricional.Qtd); }),
            CampoCodigo(12, 1, "Nutricional.UndPorcao",
                        [](const C& c) -> TValorCampo {
                            return qint64(static_cast<int>(c.Item.Nutricional.UndPorcao));
                        }),
            CampoNumero(
                13, 2, "Nutricional.PartInteira",
                [](const C& c) -> TValorCampo { return qint64(c.Item.Nutricional.PartInteira); }),
            CampoCodigo(15, 1, "Nutricional.PartDecimal",
                        [](const C& c) -> TValorCampo {
                            return qint64(static_cast<int>(c.Item.Nutricional.PartDecimal));
                        }),
            CampoCodigo(16, 2, "Nutricional.MedCaseira",
                        [](const C& c) -> TValorCampo {
                            // Handed over as text, so the leading zero is added here: tpUnidade,
                            // position 5, becomes 05 and tpLata becomes 26. The two digits leave
                            // room for positions up to 99.
                            return QStringLiteral("%1").arg(
                                static_cast<int>(c.Item.Nutricional.MedCaseira), 2, 10,
                                QLatin1Char('0'));
                        }),
            CampoNumero(18, 4, "Nutricional.ValorEnergetico",
                        [](const C& c) -> TValorCampo {
                            return qint64(c.Item.Nutricional.ValorEnergetico);
                        }),
            CampoDecimal(22, 4, 1, "Nutricional.Carboidrato",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.Carboidrato; }),
            CampoDecimal(26, 3, 1, "Nutricional.Proteina",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.Proteina; }),
            CampoDecimal(29, 3, 1, "Nutricional.GorduraTotal",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.GorduraTotal; }),
            CampoDecimal(
                32, 3, 1, "Nutricional.GorduraSaturada",
                [](const C& c) -> TValorCampo { return c.Item.Nutricional.GorduraSaturada; }),
            CampoDecimal(35, 3, 1, "Nutricional.GorduraTrans",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.GorduraTrans; }),
            CampoDecimal(38, 3, 1, "Nutricional.Fibra",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.Fibra; }),
            CampoDecimal(41, 5, 1, "Nutricional.Sodio",
                         [](const C& c) -> TValorCampo { return c.Item.Nutricional.Sodio; }),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteTaraToledoMGV5() {
    // Keyed by Tara.Codigo from the nested structure; the item line points at it through
    // CodigoTara. The weight is given with three decimals, as in the Filizola item line, but in a
    // field of six characters instead of four.
    static const TLeiauteRegistro l{
        "tara Toledo MGV5",
        30,
        {
            CampoNumero(1, 4, "Tara.Codigo",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.Tara.Codigo); }),
            CampoDecimal(5, 6, 3, "Tara.Valor",
                         [](const C& c) -> TValorCampo { return c.Item.Tara.Valor; }),
            CampoTexto(11, 20, "Tara.Descricao",
                       [](const C& c) -> TValorCampo { return c.Item.Tara.Descricao; }),
        }};
    return l;
}

const TLeiauteRegistro& LeiauteFornecedorToledoMGV5() {
    // The code and the observation fill the first 104 characters and the five description lines
    // take 56 each: 104 + 5 * 56 = 384. The start of each line is 56 above the one before it, from
    // 105 to 329.
    static const TLeiauteRegistro l{
        "fornecedor Toledo MGV5",
        384,
        {
            CampoNumero(1, 4, "Fornecedor.Codigo",
                        [](const C& c) -> TValorCampo { return qint64(c.Item.Fornecedor.Codigo); }),
            CampoTexto(5, 100, "Fornecedor.Observacao",
                       [](const C& c) -> TValorCampo { return c.Item.Fornecedor.Observacao; }),
            CampoTexto(105, 56, "Fornecedor.Descricao1",
                       [](const C& c) -> TValorCampo { return c.Item.Fornecedor.Descricao1; }),
            CampoTexto(161, 56, "Fornecedor.Descricao2",
                       [](const C& c) -> TValorCampo { return c.Item.Fornecedor.Descricao2; }),
            CampoTexto(217, 56, "Fornecedor.Descricao3",
                       [](const C& c) -> TValorCampo { return c.Item.Fornecedor.Descricao3; }),
            CampoTexto(273, 56, "Fornecedor.Descricao4",
                       [](const C& c) -> TValorCampo { return c.Item.Fornecedor.Descricao4; }),
            CampoTexto(329, 56, "Fornecedor.Descricao5",
                       [](const C& c) -> TValorCampo { return c.Item.Fornecedor.Descricao5; }),
        }};
    return l;
}

// The fractioner and the conservation texts share the layout.
#define BO_LEIAUTE_TEXTO_TRES(funcao, nome, membro)                                             \
    const TLeiauteRegistro& funcao() {                                                          \
        static const TLeiauteRegistro l{                                                        \
            nome,                                                                               \
            272,                                                                                \
            {                                                                                   \
                CampoNumero(                                                                    \
                    1, 4, #membro ".Codigo",                                                    \
                    [](const C& c) -> TValorCampo { return qint64(c.Item.membro.Codigo); }),    \
                CampoTexto(5, 100, #membro ".Observacao",                                       \
                           [](const C& c) -> TValorCampo { return c.Item.membro.Observacao; }), \
                CampoTexto(105, 56, #membro ".Descricao1",                                      \
                           [](const C& c) -> TValorCampo { return c.Item.membro.Descricao1; }), \
                CampoTexto(161, 56, #membro ".Descricao2",                                      \
                           [](const C& c) -> TValorCampo { return c.Item.membro.Descricao2; }), \
                CampoTexto(217, 56, #membro ".Descricao3",                                      \
                           [](const C& c) -> TValorCampo { return c.Item.membro.Descricao3; }), \
            }};                                                                                 \
        return l;                                                                               \
    }
// Each use defines one layout function with its own static table. The member's name is pasted into
// the lambdas and, as text, into the field names, giving for instance Fracionador.Codigo. The
// columns match the supplier layout up to the third description, hence 104 + 3 * 56 = 272. A
// change to the macro body alters both files.
BO_LEIAUTE_TEXTO_TRES(LeiauteFracionadorToledoMGV5, "fracionador Toledo MGV5", Fracionador)
BO_LEIAUTE_TEXTO_TRES(LeiauteConservacaoToledoMGV5, "conservação Toledo MGV5", Conservacao)
#undef BO_LEIAUTE_TEXTO_TRES

const TLeiauteRegistro& LeiauteSetorToledoMGV5() {
    // Describes a sector alone, with no product code or key, unlike the Filizola sector line,
    // which is written per product. Its two-character key has the same width as the sector field
    // that opens the item line.
    static const TLeiauteRegistro l{
        "setor Toledo MGV5",
        42,
        {
            CampoNumero(1, 2, "Setor.Codigo", SetorCodigo),
            CampoTexto(3, 40, "Setor.Descricao",
                       [](const C& c) -> TValorCampo { return c.Item.Setor.Descricao; }),
        }};
    return l;
}

// Version 0 writes the single plain file; any other value, not just one particular number, takes
// the MGV5 path. Under MGV5 each product gives one item line and then a line for each side table
// for which it has data. Item and key lines go in through Adicionar, while the tables that items
// refer to by code go in through Coletar.
void GerarToledo(TFxCargaBal& carga, int versao, TListasCarga& listas) {
    using T = TTipoArquivoCarga;
    TFxCargaBalItens& produtos = carga.Produtos();
    for (int i = 0; i < produtos.Count(); ++i) {
        TFxCargaBalItem& item = produtos[i];
        // The plain layout does not read the extra-information code, so it is passed as 0 and the
        // item is left unchanged. Progress has to be reported before the continue, which skips the
        // call at the end of the loop.
        if (versao == 0) {
            listas[T::Itens].Adicionar(MontarRegistro(LeiauteItemToledo(), {item, 0, i + 1}));
            carga.ProgressoItem(i);
            continue;
        }
        // The code is derived once, so the item line and the extra-information line agree.
        const TContextoRegistro c{
            item, item.CodigoInformacaoExtra(TFxCargaBalModelo::modToledoMGV5), i + 1};
        listas[T::Itens].Adicionar(MontarRegistro(LeiauteItemToledoMGV5(), c));
        // Key 0 means the product has no key, so it gets no keyboard line. The page and the
        // keyboard number are not tested, since both default to 1 even without a key.
        if (item.Teclado.Tecla > 0) {
            listas[T::Teclas].Adicionar(MontarRegistro(LeiauteTeclaToledoMGV5(), c));
        }
        // The same limit that CodigoInformacaoExtra applies to a recipe, three characters or more.
        // If one of them changes the other must follow, or an item line could carry a code that
        // has no matching text, or a text could be written under code 0.
        if (item.InformacaoExtra.Receita.size() > 2) {
            listas[T::InformacaoExtra].Coletar(MontarRegistro(LeiauteInformacaoToledoMGV5(), c));
        }
        // Here the code decides, because the item line refers to the table by it. Filizola tests
        // the description and Urano the portion size, so the same product can have nutrition data
        // in one format and none in another.
        if (item.Nutricional.Codigo > 0) {
            listas[T::Nutricional].Coletar(MontarRegistro(LeiauteNutricionalToledoMGV5(), c));
        }
        // This test and the three after it look at the code inside the nested structure, not at
        // the reference held by the item. Filling only item.CodigoTara therefore puts a reference
        // in the item line but adds no line to the tare table.
        if (item.Tara.Codigo > 0) {
            listas[T::Taras].Coletar(MontarRegistro(LeiauteTaraToledoMGV5(), c));
        }
        if (item.Fornecedor.Codigo > 0) {
            listas[T::Fornecedores].Coletar(MontarRegistro(LeiauteFornecedorToledoMGV5(), c));
        }
        if (item.Fracionador.Codigo > 0) {
            listas[T::Fracionadores].Coletar(MontarRegistro(LeiauteFracionadorToledoMGV5(), c));
        }
        if (item.Conservacao.Codigo > 0) {
            listas[T::Conservacao].Coletar(MontarRegistro(LeiauteConservacaoToledoMGV5(), c));
        }
        // A sector with a description but code 0 is left out, since the item line could only point
        // at it by its code. Filizola does write such a sector.
        if (item.Setor.Codigo > 0) {
            listas[T::Setores].Coletar(MontarRegistro(LeiauteSetorToledoMGV5(), c));
        }
        // Called once per product with the index counted from 0, after its lines are in the lists,
        // while the sequence in the context counts from 1.
        carga.ProgressoItem(i);
    }
}

}  // namespace tools::cargabal
