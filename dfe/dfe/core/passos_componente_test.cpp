#include "dfe/dfe/core/passos_componente.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

// The shared steps against small stand-ins of a family's types, so that every family that uses
// them (NF-e, CT-e...) gets the same linking, status, lookup and event rules.

namespace dfe {
namespace {

struct Impressao;

struct Componente {
    Impressao* impressao = nullptr;
    int status = 0;
    std::vector<int> vistos;
    void SetStatus(int s) { vistos.push_back(s); }
};

struct Impressao {
    Componente* componente = nullptr;
};

void Vincular(Componente& c, Impressao* i) {
    VincularImpressao(c, i, &Componente::impressao, &Impressao::componente);
}

TEST(PassosComponente, APrintServesOneComponentAndBothLinksFollow) {
    Componente a, b;
    Impressao p, q;
    Vincular(a, &p);
    EXPECT_EQ(a.impressao, &p);
    EXPECT_EQ(p.componente, &a);
    // Another component takes the print: the first one lets it go.
    Vincular(b, &p);
    EXPECT_EQ(a.impressao, nullptr);
    EXPECT_EQ(b.impressao, &p);
    EXPECT_EQ(p.componente, &b);
    // Another print for the same component: the old print loses its back-link.
    Vincular(b, &q);
    EXPECT_EQ(p.componente, nullptr);
    EXPECT_EQ(q.componente, &b);
    Vincular(b, nullptr);
    EXPECT_EQ(b.impressao, nullptr);
    EXPECT_EQ(q.componente, nullptr);
}

TEST(PassosComponente, StatusHandlerOnlyOnChangeAndIdleAfterFailure) {
    Componente c;
    int avisos = 0;
    const std::function<void(Componente&)> aviso = [&](Componente&) { ++avisos; };
    MudarStatus(c, c.status, 2, aviso);
    MudarStatus(c, c.status, 2, aviso);
    EXPECT_EQ(c.status, 2);
    EXPECT_EQ(avisos, 1);
    EXPECT_THROW(ComStatus(c, 5, 0, [] { throw std::runtime_error("falhou"); }),
                 std::runtime_error);
    EXPECT_EQ(c.vistos, (std::vector<int>{5, 0}));
}

struct Documento {
    QString chave;
    QString NumID() const { return chave; }
};

struct Lista {
    std::vector<Documento> itens;
    int Count() const { return static_cast<int>(itens.size()); }
    Documento& Items(int i) { return itens.at(static_cast<size_t>(i)); }
};

struct Evento {
    int nSeqEvento = 0;
    int tpAmb = 0;
};
struct ItemEvento {
    Evento InfEvento;
};
struct Eventos {
    std::vector<ItemEvento> itens;
    int Count() const { return static_cast<int>(itens.size()); }
    ItemEvento& Items(int i) { return itens.at(static_cast<size_t>(i)); }
};
struct Lote {
    Eventos Evento;
};

TEST(PassosComponente, EventDocumentByKeyAndBatchPreparationStopsWhenAsked) {
    Lista lista{{{QStringLiteral("111")}, {QStringLiteral("222")}}};
    EXPECT_EQ(DocumentoDaChave(lista, QString()), &lista.itens[0]);
    EXPECT_EQ(DocumentoDaChave(lista, QStringLiteral("222")), &lista.itens[1]);
    EXPECT_EQ(DocumentoDaChave(lista, QStringLiteral("333")), nullptr);

    Lote lote;
    lote.Evento.itens.resize(3);
    lote.Evento.itens[1].InfEvento.nSeqEvento = 4;
    int completados = 0;
    EXPECT_FALSE(PrepararEventos(lote, 2, true, [&](Evento&) { return ++completados < 2; }));
    EXPECT_EQ(completados, 2);  // the third event is not reached
    EXPECT_EQ(lote.Evento.itens[0].InfEvento.nSeqEvento, 1);
    EXPECT_EQ(lote.Evento.itens[1].InfEvento.nSeqEvento, 4);
    EXPECT_EQ(lote.Evento.itens[1].InfEvento.tpAmb, 2);
    // Without documents nothing is completed, every event still numbered.
    EXPECT_TRUE(PrepararEventos(lote, 1, false, [&](Evento&) { return false; }));
    EXPECT_EQ(lote.Evento.itens[2].InfEvento.nSeqEvento, 1);
    EXPECT_EQ(lote.Evento.itens[2].InfEvento.tpAmb, 1);
}

}  // namespace
}  // namespace dfe
