/*
 * Holds in memory the products to load into a scale, and the scale's operators, as plain records
 * with defaults that the caller fills and the file writers read. An item nests its sector, recipe,
 * key, nutrition, tare and label texts, and separately carries the numeric references printed in
 * its own line. A code of 0, an empty description or a portion of 0 marks a part as absent, and
 * each writer picks which of these it tests. The data is not wholly passive: deriving the
 * extra-information code can change the item, so a writer that needs it must hold the item
 * non-const. The lists own their elements and check each position they are given.
 */
#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tools::cargabal {

using platform::base::Currency;

enum class TFxCargaBalModelo {
    modFilizola,
    modToledo,
    modUrano,
    modUranoS,
    modToledoMGV5,
    modToledoMGV6,
    modToledoMGV7,
    modUranoURF32,
    modRamuza,
    modToledoMGV5Ver1,
    modTriunfoRdc429,
};

enum class TFxCargaBalTipoVenda { tpvPeso, tpvUnidade, tpvEAN13, tpvEAN13Und };
enum class TFxCargaBalTipoValidade { tpvDias, tpvMeses };
// Written to the Toledo MGV5 nutrition line as its position, 0 to 2, so the order must not change.
enum class TFxCargaBalNutriUndPorcao { tpGramas, tpMililitros, tpUnidades };
// No fraction, 1/4, 1/3, 1/2, 2/3, 3/4 added to the household measure.
enum class TFxCargaBalNutriPartdecimal {
    // Toledo MGV5 writes the position as a single digit: tpPara14 is 1 and tpPara34 is 5. The
    // thirds sit between the quarter and the half, so the order is by size.
    tpPara0,
    tpPara14,
    tpPara13,
    tpPara12,
    tpPara23,
    tpPara34
};
// Toledo MGV5 writes the position with two digits, from 00 for tpColherSopa to 26 for tpLata. A
// new measure belongs at the end; inserted in the middle it would renumber those after it.
enum class TFxCargaBalNutriMedCaseira {
    tpColherSopa,
    tpColherCafe,
    tpColherCha,
    tpXicara,
    tpDeXicara,
    tpUnidade,
    tpPacote,
    tpFatia,
    tpFatiaFina,
    tpPedaco,
    tpFolha,
    tpPao,
    tpBiscoito,
    tpBisnaguinha,
    tpDisco,
    tpCopo,
    tpPorcao,
    tpTablete,
    tpSache,
    tpAlmodega,
    tpBife,
    tpFile,
    tpConcha,
    tpBala,
    tpPratoFundo,
    tpPitada,
    tpLata,
};
enum class TFXCargaBalNutriUndPorcao429 { tpGramas429, tpMililitros429 };
enum class TFxCargaBalNutriPartdecimal429 {
    tpPara0_429,
    tpPara14_429,
    tpPara13_429,
    tpPara12_429,
    tpPara23_429,
    tpPara34_429,
};
// The first 27 entries keep the order of TFxCargaBalNutriMedCaseira, so equal positions mean the
// same measure; the last two, 27 and 28, have no counterpart there.
enum class TFxCargaBalNutriMedCaseira429 {
    tpColherSopa429,
    tpColherCafe429,
    tpColherCha429,
    tpXicara429,
    tpDeXicara429,
    tpUnidade429,
    tpPacote429,
    tpFatia429,
    tpFatiaFina429,
    tpPedaco429,
    tpFolha429,
    tpPao429,
    tpBiscoito429,
    tpBisnaguinha429,
    tpDisco429,
    tpCopo429,
    tpPorcao429,
    tpTablete429,
    tpSache429,
    tpAlmodega429,
    tpBife429,
    tpFile429,
    tpConcha429,
    tpBala429,
    tpPratoFundo429,
    tpPitada429,
    tpLata429,
    tpXicaraCha429,
    tpPratoRaso429,
};

struct TFxCargaBalSetor {
    qint32 Codigo = 0;
    QString Descricao;
};

// The Filizola and Urano writers take only the recipe from here; Toledo MGV5 writes the
// observation as well.
struct TFxCargaBalInformacaoExtra {
    qint32 Codigo = 0;
    QString Observacao;
    QString Receita;
};

struct TFxCargaBalTeclado {
    qint32 Tecla = 0;  // 0: no key
    qint32 Pagina_Teclado = 1;
    qint32 Codigo_Teclado = 1;
};

struct TFxCargaBalTaras {
    qint32 Codigo = 0;
    QString Descricao;
    Currency Valor;  // tare weight
    qint32 TipoTara = 0;
    Currency ValorMaximoTara;
};

struct TFxCargaBalFornecedor {
    qint16 Codigo = 0;
    QString Observacao;
    QString Descricao1, Descricao2, Descricao3, Descricao4, Descricao5;
};

// The fractioner and the conservation texts share one layout.
struct TFxCargaBalTextoTres {
    qint16 Codigo = 0;
    QString Observacao;
    QString Descricao1, Descricao2, Descricao3;
};
using TFxCargaBalFracionador = TFxCargaBalTextoTres;
using TFxCargaBalConservacao = TFxCargaBalTextoTres;

struct TFxCargaBalExtra {
    qint16 Codigo = 0;
    QString Observacao;
    QString Linha1, Linha2, Linha3, Linha4, Linha5;
};
using TFxCargaBalExtra1 = TFxCargaBalExtra;
using TFxCargaBalExtra2 = TFxCargaBalExtra;

struct TFxCargaBalOperador {
    QString Codigo, Nome;
    QChar Tipo, Bloqueado;
    QString Senha;
    QChar Logoff;
    QString MinutosLogoff, NomeCompleto, CodigoBarras;
};

class TFxCargaBalNutricional {
public:
    // Runs after the member initializers, so a new object and one that has been reset agree on the
    // fields Limpar covers.
    TFxCargaBalNutricional() { Limpar(); }
    // Zeroes the code, the portion, the energy and the amounts and resets the three
    // enumerations; the description and the RDC 429 group stay.
    void Limpar();

    qint32 Codigo = 0;  // 0: none
    // Filizola writes a nutrition line when this is not empty. As Limpar keeps it, an object that
    // is reset and used again must have it cleared separately to count as absent there.
    QString Descricao;
    qint32 Qtd = 0;  // portion size
    TFxCargaBalNutriUndPorcao UndPorcao = TFxCargaBalNutriUndPorcao::tpGramas;
    qint32 PartInteira = 0;
    TFxCargaBalNutriPartdecimal PartDecimal = TFxCargaBalNutriPartdecimal::tpPara0;
    TFxCargaBalNutriMedCaseira MedCaseira = TFxCargaBalNutriMedCaseira::tpColherSopa;
    qint32 ValorEnergetico = 0;
    Currency Carboidrato, Proteina, GorduraTotal, GorduraSaturada, GorduraTrans, Fibra, Sodio;

    // RDC 429 labelling: held for models no writer of this system serves.
    bool QtdeAutomaticaPorcao429 = false;
    qint32 QtdePorcEmb429 = 0, QtdePorcao429 = 0, PartIntMedidaCaseira429 = 0,
           ValorEnergetico429 = 0, AltoAcucar429 = 0, AltoGordura429 = 0, AltoSodio429 = 0,
           ImprimeLactoseGalactose = 0;
    TFXCargaBalNutriUndPorcao429 UndPorcao429 = TFXCargaBalNutriUndPorcao429::tpGramas429;
    TFxCargaBalNutriPartdecimal429 PartDecMedidaCaseira429 =
        TFxCargaBalNutriPartdecimal429::tpPara0_429;
    TFxCargaBalNutriMedCaseira429 MedCaseira429 = TFxCargaBalNutriMedCaseira429::tpColherSopa429;
    Currency Carboidrato429;
    double AcucaresTotais429 = 0, AcucaresAdicionados429 = 0, Proteinas429 = 0,
           GordurasTotais429 = 0, GordurasSaturadas429 = 0, GordurasTrans429 = 0,
           FibraAlimentar429 = 0, Sodio429 = 0, Lactose429 = 0, Galactose429 = 0,
           AcucaresAdicionadosEstendido429 = 0, AcucaresTotaisEstendido429 = 0,
           GordurasTotaisEstendido429 = 0, ProteinasEstendido429 = 0;
    bool ImprimeCamposEstendido = false;
};

// One product to load into the scale.
class TFxCargaBalItem {
public:
    // The extra-information code the writers of `modelo` use: for the models that tie a
    // recipe to its product, a recipe shorter than 3 characters sets the code to 0 and a code
    // of 0 becomes the product's own; the code is kept in InformacaoExtra.Codigo.
    qint32 CodigoInformacaoExtra(TFxCargaBalModelo modelo);

    TFxCargaBalSetor Setor;
    qint16 ModeloEtiqueta = 0;
    TFxCargaBalTipoVenda Tipo = TFxCargaBalTipoVenda::tpvPeso;
    TFxCargaBalTipoValidade TipoValidade = TFxCargaBalTipoValidade::tpvDias;
    qint32 Codigo = 0;
    Currency ValorVenda;
    qint16 Validade = 0;
    QString Lote = QStringLiteral("0");
    QString Descricao;
    TFxCargaBalInformacaoExtra InformacaoExtra;
    TFxCargaBalTeclado Teclado;
    TFxCargaBalNutricional Nutricional;
    TFxCargaBalTaras Tara;
    TFxCargaBalFornecedor Fornecedor;
    TFxCargaBalFracionador Fracionador;
    TFxCargaBalExtra1 Extra1;
    TFxCargaBalExtra2 Extra2;
    TFxCargaBalConservacao Conservacao;
    qint32 CodigoTexto1 = 0, CodigoTexto2 = 0, CodigoTexto3 = 0, CodigoInfoNutr = 0;
    // References printed in the Toledo MGV5 item line, apart from the codes inside Tara,
    // Fornecedor, Fracionador and Conservacao, which key the table lines. Set both sides to the
    // same value.
    qint32 CodigoTara = 0;
    qint16 CodigoFornecedor = 0, CodigoFracionador = 0, CodigoConservacao = 0, CodigoExtra1 = 0,
           CodigoExtra2 = 0;
    qint16 ImpValidade = 1, ImpEmbalagem = 1;
    QString EAN13Fornecedor;
};

// An owning list: an item removed, replaced or cleared is freed. A position outside the list
// raises std::out_of_range.
template <typename T>
class TFxCargaBalLista {
public:
    // The reference stays valid while more items are added, because growing the vector moves the
    // pointers and not the objects. It ends when that item is deleted or replaced, or the list is
    // cleared.
    T& New() {
        itens_.push_back(std::make_unique<T>());
        return *itens_.back();
    }
    // A const list still hands out modifiable elements; constness covers the list itself, not what
    // it owns.
    T& GetItem(int indice) const { return *itens_.at(Posicao(indice)); }
    T& operator[](int indice) const { return GetItem(indice); }
    // Replaces an existing position and does not append: with three items, position 3 raises. The
    // item must not be null, since GetItem dereferences the pointer without a test. If the
    // position is refused, the item passed in is freed.
    void SetItem(int indice, std::unique_ptr<T> item) {
        itens_.at(Posicao(indice)) = std::move(item);
    }
    void Delete(int indice) {
        // Later items move down by one, so a loop that deletes as it goes should run from the end.
        // The check in Posicao is essential here, as erase makes none.
        itens_.erase(itens_.begin() + static_cast<std::ptrdiff_t>(Posicao(indice)));
    }
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    // With three items, 0 to 2 pass while -1 and 3 raise; an empty list refuses every position.
    // Negative values are caught before the cast, which would turn them into huge unsigned ones.
    std::size_t Posicao(int indice) const {
        if (indice < 0 || indice >= Count()) {
            throw std::out_of_range("indice fora da lista");
        }
        return static_cast<std::size_t>(indice);
    }
    // Sole ownership through unique_ptr also means that a list can be moved but not copied.
    std::vector<std::unique_ptr<T>> itens_;
};

using TFxCargaBalItens = TFxCargaBalLista<TFxCargaBalItem>;
using TFxCargaBalOperadores = TFxCargaBalLista<TFxCargaBalOperador>;

}  // namespace tools::cargabal
