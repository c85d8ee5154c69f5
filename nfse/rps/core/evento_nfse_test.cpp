// The event of an event service: when it is required, its data and its place.
#include "nfse/rps/core/evento_nfse.h"

#include "nfse/rps/core/testing/valores_rps_teste.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>
#include <functional>

namespace nfse {
namespace {

using platform::base::DateTimeToTDateTime;

// A complete event in Brazil given by its address.
TDadosEventoNFSe EventoNoBrasil() {
    TDadosEventoNFSe e;
    // The values pass every check under code "171001"; the cases below spoil or replace a few
    // fields, so the message they get comes from that change.
    e.Nome = "FEIRA DO LIVRO";
    e.Inicio = DateTimeToTDateTime(QDate(2027, 3, 10), QTime(9, 0));
    e.Fim = DateTimeToTDateTime(QDate(2027, 3, 12), QTime(18, 0));
    e.Municipio = 3550308;
    e.MunicipioPrestacao = 3550308;
    e.CEP = "01310100";
    e.Logradouro = "AVENIDA PAULISTA";
    e.Numero = "1000";
    e.Bairro = "BELA VISTA";
    return e;
}

// The messages are repeated here in full, so a change of wording in the validator has to be made
// in this file too.
const QString kBasico = QStringLiteral("Informe nome, inicio e fim da atividade de evento.");
const QString kConformeOCaso =
    QStringLiteral("Informe o identificador municipal do evento ou o endereco, conforme o caso.");
const QString kCompleto =
    QStringLiteral("Informe o identificador municipal ou o endereco completo do evento.");
const QString kExterior = QStringLiteral(
    "Para evento no exterior, informe cidade e regiao estrangeiras e deixe o municipio "
    "brasileiro vazio.");
// Expected for "0131-100", which has eight characters but not eight digits, and for "1310100",
// which has seven digits.
const QString kCEP = QStringLiteral("Informe o CEP do evento no Brasil com oito digitos.");

// One row of the table: a service code, an event and the message the validator must return for
// them.
struct Caso {
    // Becomes the suffix of the test name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* nome;
    const char* codigo;
    // A function instead of a ready event: it is called in the test body, so building the event is
    // part of running the case.
    std::function<TDadosEventoNFSe()> evento;
    // Written as {} when the event must be accepted; a null QString compares equal to an empty
    // one.
    QString mensagem;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class EventoNFSe : public ::testing::TestWithParam<Caso> {};

TEST_P(EventoNFSe, GivesTheFirstMessageOrNone) {
    const Caso& c = GetParam();
    // The code is passed on with its blanks, which lets the " 171001 " case show that padding does
    // not hide a mandatory event.
    EXPECT_EQ(ValidarEventoNFSe(QString::fromLatin1(c.codigo), c.evento()), c.mensagem);
}

// Applies a change to a copy of a valid event. The default argument is evaluated again at each
// call, so no case sees the changes of another.
TDadosEventoNFSe Com(std::function<void(TDadosEventoNFSe&)> f,
                     TDadosEventoNFSe base = EventoNoBrasil()) {
    return teste::Com(base, f);
}

// The rows follow the order of the checks: whether the code needs an event, the basic data, the
// identifier, the address, the foreign address and the Brazilian CEP. The first row clears the
// name under "010101" and still expects no message, because the data of a code without event is
// not looked at.
INSTANTIATE_TEST_SUITE_P(
    Casos, EventoNFSe,
    ::testing::Values(
        Caso{
            "not_an_event_code", "010101", [] { return Com([](auto& e) { e.Nome.clear(); }); }, {}},
        Caso{"optional_event_empty", "121301", [] { return TDadosEventoNFSe{}; }, {}},
        Caso{"optional_event_only_a_start", "121301",
             [] {
                 TDadosEventoNFSe e;
                 // A lone start date makes the optional event count as informed, so the missing
                 // name and end are then reported.
                 e.Inicio = DateTimeToTDateTime(QDate(2027, 3, 10), QTime(9, 0));
                 return e;
             },
             kBasico},
        Caso{"optional_event_only_blanks_is_empty",
             "121301",
             [] {
                 TDadosEventoNFSe e;
                 // Blank texts are trimmed away, so this event still counts as empty and the
                 // optional code accepts it.
                 e.Nome = "   ";
                 e.Complemento = " ";
                 return e;
             },
             {}},
        Caso{"mandatory_event_empty", "171001", [] { return TDadosEventoNFSe{}; }, kBasico},
        Caso{"mandatory_event_padded_code", " 171001 ", [] { return TDadosEventoNFSe{}; }, kBasico},
        Caso{"complete_in_brazil", "171001", EventoNoBrasil, {}},
        Caso{"same_day_different_times",
             "171001",
             [] {
                 return Com([](auto& e) {
                     // The end is nine hours before the start but on the same date, which is
                     // accepted because dates are compared without their time.
                     e.Inicio = DateTimeToTDateTime(QDate(2027, 3, 10), QTime(18, 0));
                     e.Fim = DateTimeToTDateTime(QDate(2027, 3, 10), QTime(9, 0));
                 });
             },
             {}},
        Caso{"end_before_start", "171001",
             [] {
                 return Com([](auto& e) {
                     // One minute before the first day begins: the closest end that falls on an
                     // earlier date.
                     e.Fim = DateTimeToTDateTime(QDate(2027, 3, 9), QTime(23, 59));
                 });
             },
             QStringLiteral("A data final do evento deve ser igual ou posterior a data inicial.")},
        Caso{"blank_name", "171001", [] { return Com([](auto& e) { e.Nome = "  "; }); }, kBasico},
        Caso{"no_end", "171001", [] { return Com([](auto& e) { e.Fim = 0; }); }, kBasico},
        Caso{"service_municipality_not_informed",
             "171001",
             [] { return Com([](auto& e) { e.MunicipioPrestacao = 0; }); },
             {}},
        Caso{"service_municipality_out_of_range", "171001",
             [] { return Com([](auto& e) { e.MunicipioPrestacao = 999999; }); },
             QStringLiteral("Selecione um municipio valido para a prestacao do servico.")},
        Caso{"event_municipality_out_of_range", "171001",
             [] { return Com([](auto& e) { e.Municipio = 10000000; }); },
             QStringLiteral("Selecione um municipio valido para o evento.")},
        Caso{"identifier_alone",
             "171001",
             [] {
                 return Com([](auto& e) {
                     // The base event has an address, which must be emptied first or the
                     // identifier would be refused for coming together with it.
                     e.CEP.clear();
                     e.Logradouro.clear();
                     e.Numero.clear();
                     e.Bairro.clear();
                     e.Identificador = "EVT-2027-0042";
                 });
             },
             {}},
        Caso{"identifier_and_a_complement", "171001",
             [] {
                 TDadosEventoNFSe e = EventoNoBrasil();
                 e.CEP.clear();
                 e.Logradouro.clear();
                 e.Numero.clear();
                 e.Bairro.clear();
                 e.Identificador = "EVT-2027-0042";
                 // The complement is not among the fields a full address requires, yet it is
                 // enough to clash with the identifier.
                 e.Complemento = "PAVILHAO 2";
                 return e;
             },
             kConformeOCaso},
        Caso{"address_without_district", "171001",
             [] { return Com([](auto& e) { e.Bairro = " "; }); }, kCompleto},
        Caso{"abroad_complete",
             "171001",
             [] {
                 return Com([](auto& e) {
                     // A postal code with letters and a blank is accepted here because the
                     // eight-digit rule applies to addresses in Brazil.
                     e.CEP = "SW1A 1AA";
                     e.CidadeExterior = "LONDON";
                     e.RegiaoExterior = "ENGLAND";
                     // The base event carries 3550308, which has to go for the address to count as
                     // foreign.
                     e.Municipio = 0;
                 });
             },
             {}},
        Caso{"abroad_with_a_brazilian_municipality", "171001",
             [] {
                 return Com([](auto& e) {
                     // Municipio keeps the 3550308 of the base event, and that alone causes the
                     // refusal.
                     e.CEP = "SW1A 1AA";
                     e.CidadeExterior = "LONDON";
                     e.RegiaoExterior = "ENGLAND";
                 });
             },
             kExterior},
        Caso{"abroad_without_region", "171001",
             [] {
                 return Com([](auto& e) {
                     // The municipality is cleared, so the missing region is what remains to be
                     // reported.
                     e.CidadeExterior = "LONDON";
                     e.Municipio = 0;
                 });
             },
             kExterior},
        Caso{"brazilian_cep_with_a_hyphen", "171001",
             [] { return Com([](auto& e) { e.CEP = "0131-100"; }); }, kCEP},
        Caso{"brazilian_cep_padded",
             "171001",
             [] { return Com([](auto& e) { e.CEP = " 01310100 "; }); },
             {}},
        Caso{"brazilian_cep_short", "171001",
             [] { return Com([](auto& e) { e.CEP = "1310100"; }); }, kCEP}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

TEST(EventoInformado, AnyFilledFieldCounts) {
    // With the defaults of the structure, zeros and empty texts, nothing counts as filled.
    EXPECT_FALSE(EventoInformado({}));
    EXPECT_FALSE(EnderecoEventoInformado({}));
    // The order matters: indexes 0 to 5 are the fields outside the address and 6 to 12 the address
    // fields. A new field must go into its own group, and the limit in the loop below must follow
    // the size of the first one.
    const std::vector<std::function<void(TDadosEventoNFSe&)>> campos = {
        [](auto& e) { e.Nome = "X"; },
        [](auto& e) { e.Identificador = "X"; },
        [](auto& e) { e.Inicio = 1; },
        [](auto& e) { e.Fim = 1; },
        [](auto& e) { e.Municipio = 1; },
        [](auto& e) { e.MunicipioPrestacao = 1; },
        [](auto& e) { e.CEP = "X"; },
        [](auto& e) { e.Logradouro = "X"; },
        [](auto& e) { e.Numero = "X"; },
        [](auto& e) { e.Complemento = "X"; },
        [](auto& e) { e.Bairro = "X"; },
        [](auto& e) { e.CidadeExterior = "X"; },
        [](auto& e) { e.RegiaoExterior = "X"; },
    };
    for (size_t i = 0; i < campos.size(); ++i) {
        // A new event for each field, so that a field filled earlier cannot make the next one
        // pass.
        TDadosEventoNFSe e;
        campos[i](e);
        EXPECT_TRUE(EventoInformado(e)) << i;
        // The address: from the postal code on.
        EXPECT_EQ(EnderecoEventoInformado(e), i >= 6) << i;
    }
    TDadosEventoNFSe brancos;
    brancos.Nome = " ";
    // A tab is trimmed like a blank, so neither text counts as filled.
    brancos.CEP = "\t";
    EXPECT_FALSE(EventoInformado(brancos));
}

}  // namespace
}  // namespace nfse
