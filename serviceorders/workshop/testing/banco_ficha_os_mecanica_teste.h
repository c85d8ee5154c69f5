/*
 * Seeds a workshop database in the constructor, on top of what the general fixture sets up. Rows
 * go in with the ones they refer to first: brand before model, then the vehicle that names brand,
 * model and colour. The products cross own and third-party items with tax situations T and S, and
 * two are inactive, so a search by kind has something to find and something to leave out.
 * LimparOficina empties the orders again between cases.
 */
#pragma once
// A fresh database for the workshop editor's tests: the general fixture's customers (5 free, 6
// blocked), mechanics, a registered vehicle and one product of each kind (test support).

#include "serviceorders/general/testing/banco_os_geral_teste.h"

namespace serviceorders::teste {

// The inserts use fixed codes, so they need a database where those keys are still free.
class BancoFichaOSMecanica : public BancoOSGeral {
public:
    // The base class is built first, so its tables and rows exist when the inserts below run.
    explicit BancoFichaOSMecanica(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : BancoOSGeral(modo, QStringLiteral("FichaOSMecanicaTeste")) {
        // Works whether or not company 1 already exists: a matching row is updated, otherwise it
        // is inserted.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_VENDESEMESTOQUE) values (1, "
            "'S') matching (EMP_IDEMPRESA)");
        // Product 12 below is sold in this unit.
        Exec("insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('HR', 'HORA')");
        // Two mechanics of the same name come by code.
        for (const auto& [codigo, nome] : {std::pair{3, "ZECA"}, {2, "ANA"}, {1, "ANA"}})
            Exec("insert into TB_MECANICO (ID_MECANICO, DESCRICAO) values (?, ?)",
                 {codigo, QString::fromLatin1(nome)});
        Exec("insert into TB_CARROMARCA (ID_CARROMARCA, DESCRICAO) values (1, 'FIAT')");
        Exec(
            "insert into TB_CARROMODELO (ID_CARROMARCA, ID_CARROMODELO, DESCRICAO) values (1, 1, "
            "'UNO')");
        Exec("insert into TB_CARROCOR (ID_CARROCOR, DESCRICAO) values (1, 'PRATA')");
        // The plate is stored without a hyphen, the form PlacaSemHifen gives a lookup.
        Exec(
            "insert into TB_CARRO (PLACA, ID_CARROMARCA, ID_CARROMODELO, ID_CARROCOR, "
            "ANO_FABRICACAO) values ('ABC1234', 1, 1, 1, 2010)");
        // code, description, third parties, tax situation, active, unit, price, reference
        Produto(10, "PASTILHA DIANTEIRA", "N", "T", "S", "UN", "35.5", "PAST");
        // Shares reference PAST with product 10, so a search by it can match two codes.
        Produto(11, "PASTILHA TRASEIRA", "N", "T", "S", "CX", "28", "PAST");
        Produto(12, "MAO DE OBRA", "N", "S", "S", "HR", "80", "MOBRA");
        Produto(13, "PECA DO CLIENTE", "S", "T", "S", "UN", "0", "PCLI");
        Produto(14, "RETIFICA DE TERCEIRO", "S", "S", "S", "UN", "150", "RETI");
        // Inactive rows, one with situation T and one with S.
        Produto(15, "FILTRO ANTIGO", "N", "T", "N", "UN", "12", "FANT");
        Produto(16, "LAVAGEM ANTIGA", "N", "S", "N", "UN", "20", "LANT");
    }
    void Produto(int codigo, const char* descricao, const char* terceiros, const char* situacao,
                 const char* ativo, const char* unidade, const char* preco,
                 const char* referencia) {
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_TERCEIROS, "
            "PROD_IDSITTRIBUTARIA, PROD_ATIVO, PROD_IDUNIDADE, PROD_VLRUNITARIO, "
            "PROD_REFERENCIA, PROD_QTENTRADAS, PROD_QTSAIDAS) values (?, ?, ?, ?, ?, ?, ?, ?, "
            "100, 0)",
            {codigo, QString::fromLatin1(descricao), QString::fromLatin1(terceiros),
             QString::fromLatin1(situacao), QString::fromLatin1(ativo),
             QString::fromLatin1(unidade), QVariant::fromValue(M(preco)),
             QString::fromLatin1(referencia)});
    }
    void LimparOficina() {
        // Both statements take in all orders: each is first put in situation 'A', so the delete
        // meets none in another situation.
        Exec("update TB_ORDEMSERVICO set FL_SITUACAO = 'A'");
        Exec("delete from TB_ORDEMSERVICO");
    }
};

}  // namespace serviceorders::teste
