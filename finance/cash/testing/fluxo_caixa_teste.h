#pragma once
// The cash-flow fixtures shared by the store and window tests (test support, header only):
// open and settled items of all five sources in March 2030, balances due before today.

#include "finance/banks/testing/banco_financeiro_teste.h"

#include <QDate>

namespace finance::teste {

inline QDate DiaFluxo(int dia) {
    return QDate(2030, 3, dia);
}

// Balances now: cash book 100.00, account 10 +500.00, account 11 -200.00.
// 05/03: a payable of 300.00 only. 10/03: an open deposit of 50.00 (counted by neither face).
// 12/03: an open written cheque of 30.00 (both faces) and an open debit of 70.00 (the report
// only). 15/03: a card receivable of 80.00 (the window only) and a cancelled one.
// 20/03: an open received cheque of 120.00 and a settled one of 999.00, an open receivable of
// 40.00 and a settled one of 500.00.
inline void PrepararFluxoCaixa(BancoFinanceiro& b) {
    const QDate ontem = QDate::currentDate().addDays(-1);
    b.Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
        "EMP_NUMERO, EMP_COMPLEMENTO) values (1, 'LOJA TESTE', 'RUA A', '10', 'SALA 2') "
        "matching (EMP_IDEMPRESA)");
    b.Banco(1, QStringLiteral("BANCO UM"));
    b.Conta(10, 1, QStringLiteral("0001"), QStringLiteral("111"));
    b.Conta(11, 1, QStringLiteral("0002"), QStringLiteral("222"));
    b.Movimento(1, 10, ontem, "C", "500.00", true);
    b.Movimento(2, 11, ontem, "D", "200.00", true);
    b.Exec(
        "insert into TBCAIXA (CXA_TIPO, CXA_DTEMISSAO, CXA_DTCADASTRO, CXA_VALOR, "
        "CXA_HISTORICO) values ('C', ?, current_timestamp, 100, 'SUPRIMENTO')",
        {ontem});
    b.Exec("insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (3, 'FORNECE')");
    b.Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (4, 'CLIENTE')");
    b.Exec(
        "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_SITUACAO, PAG_NUMDOCUMENTO, "
        "PAG_DTVENCIMENTO, PAG_VALOR) values (1, 3, 'A', 'NF-1', ?, 300)",
        {DiaFluxo(5)});
    b.Movimento(3, 10, DiaFluxo(10), "C", "50.00");
    b.Movimento(4, 10, DiaFluxo(12), "D", "30.00");
    b.Exec(
        "insert into TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, "
        "DT_VENCIMENTO, ID_OPERACAO, TP_OPERACAO, VALOR, SITUACAO) values (5, 10, ?, ?, "
        "'DEB', 'D', 70, 'A')",
        {DiaFluxo(12), DiaFluxo(12)});
    b.Exec(
        "insert into TBCARTAOCONTROLE (CTC_IDCARTAOCONTROLE, CTC_SITUACAO, CTC_DTVENCIMENTO, "
        "CTC_VALOR) values (1, 'A', ?, 80)",
        {DiaFluxo(15)});
    b.Exec(
        "insert into TBCARTAOCONTROLE (CTC_IDCARTAOCONTROLE, CTC_SITUACAO, CTC_DTVENCIMENTO, "
        "CTC_VALOR) values (2, 'C', ?, 5000)",
        {DiaFluxo(15)});
    b.Exec(
        "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_SITUACAO, "
        "CHR_DTVENCIMENTO, CHR_VALOR, CHR_NUMCHEQUE) values (1, 4, 'A', ?, 120, '1')",
        {DiaFluxo(20)});
    b.Exec(
        "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_SITUACAO, "
        "CHR_DTVENCIMENTO, CHR_VALOR, CHR_NUMCHEQUE) values (2, 4, 'L', ?, 999, '2')",
        {DiaFluxo(20)});
    b.Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_NUMDOCUMENTO, "
        "REC_DTVENCIMENTO, REC_VALOR) values (1, 4, 'A', 'DUP-1', ?, 40)",
        {DiaFluxo(20)});
    b.Exec(
        "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_NUMDOCUMENTO, "
        "REC_DTVENCIMENTO, REC_VALOR) values (2, 4, 'L', 'DUP-2', ?, 500)",
        {DiaFluxo(20)});
}

}  // namespace finance::teste
