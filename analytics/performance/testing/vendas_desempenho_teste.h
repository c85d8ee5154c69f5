#pragma once
// The sales the performance tests read (test support, header only): in 2024 two products over
// February and March (coupons without a time of their own in the products' base, a sale with
// its time), one coupon in 2005 for the hourly chart of 2000 to 2013, and in March 2025 the
// documents of two sellers, of none and of a code that is no user, with what must be left out.
#include "analytics/reports/testing/banco_vendas_teste.h"

namespace analytics::teste {

struct TVendasDesempenho {
    int Cafe = 0;    // "CAFE 500G": 30,00 in 3 pieces, all on 07/03/2024
    int Acucar = 0;  // "ACUCAR 1KG": 8,00 in 8 pieces, on 10/02/2024 and 20/03/2024
    int Ana = 0;     // 7 documents, 20 pieces, 86,50 on 3 days in 4 hours (03 to 05/03/2025)
    int Bruno = 0;   // 2 documents, 5 pieces, 10,00 on 06/03/2025 at 16h
};

inline TVendasDesempenho GravarVendasDesempenho(TVendasTeste& v) {
    TVendasDesempenho r;
    r.Cafe = v.Produto(QStringLiteral("CAFE 500G"));
    r.Acucar = v.Produto(QStringLiteral("ACUCAR 1KG"));
    const auto momento = [](int a, int m, int d, int h, int mi) {
        return QDateTime(QDate(a, m, d), QTime(h, mi));
    };
    int coo = 0;
    // 2024: the charts.
    int c = v.Cupom(momento(2024, 3, 7, 9, 15), 1, ++coo);
    v.ItemCupom(c, 1, r.Cafe, 2, 5, 10);
    int s = v.Venda(momento(2024, 3, 7, 15, 30));
    v.ItemVenda(s, 1, r.Cafe, 1, 20, 20);
    c = v.Cupom(momento(2024, 3, 20, 9, 45), 1, ++coo);
    v.ItemCupom(c, 1, r.Acucar, 5, 1, 5);
    c = v.Cupom(momento(2024, 2, 10, 10, 0), 1, ++coo);
    v.ItemCupom(c, 1, r.Acucar, 3, 1, 3);
    // Left out everywhere: a cancelled coupon, a cancelled item, a cancelled sale.
    c = v.Cupom(momento(2024, 3, 7, 11, 0), 1, ++coo, QStringLiteral("S"));
    v.ItemCupom(c, 1, r.Cafe, 9, 10, 90);
    c = v.Cupom(momento(2024, 3, 7, 12, 0), 1, ++coo);
    v.ItemCupom(c, 1, r.Cafe, 9, 10, 90, 0, QStringLiteral("S"));
    s = v.Venda(momento(2024, 3, 8, 12, 0), QStringLiteral("C"));
    v.ItemVenda(s, 1, r.Cafe, 9, 10, 90);
    // 2005: the hourly chart before anything is applied.
    c = v.Cupom(momento(2005, 6, 10, 14, 20), 1, ++coo);
    v.ItemCupom(c, 1, r.Acucar, 1, 7, 7);

    // March 2025: the sellers.
    r.Ana = v.Usuario(QStringLiteral("ANA"));
    r.Bruno = v.Usuario(QStringLiteral("BRUNO"));
    const auto cupom = [&](const QDateTime& quando, const QVariant& vendedor,
                           const QString& cancelado = QStringLiteral("N")) {
        const int id = v.Cupom(quando, 2, ++coo, cancelado);
        v.Exec("update TBCUPOMFISCAL set CUF_IDVENDEDOR = :V where CUF_IDCPFISCAL = :C",
               {vendedor, id});
        return id;
    };
    c = cupom(momento(2025, 3, 3, 9, 10), r.Ana);
    v.ItemCupom(c, 1, r.Cafe, 2, 5, 10);
    v.ItemCupom(c, 2, r.Acucar, 1, 5.5, 5.5);
    c = cupom(momento(2025, 3, 3, 9, 40), r.Ana);
    v.ItemCupom(c, 1, r.Cafe, 3, 4, 12);
    v.ItemCupom(c, 2, r.Cafe, 5, 10, 50, 0, QStringLiteral("S"));
    c = cupom(momento(2025, 3, 3, 10, 5), r.Ana);
    v.ItemCupom(c, 1, r.Cafe, 2, 4, 8);
    c = cupom(momento(2025, 3, 4, 14, 0), r.Ana);
    v.ItemCupom(c, 1, r.Cafe, 4, 5, 20);
    c = cupom(momento(2025, 3, 4, 14, 30), r.Ana);
    v.ItemCupom(c, 1, r.Acucar, 2, 3.5, 7);
    s = v.Venda(momento(2025, 3, 5, 11, 0), QStringLiteral("F"), {}, r.Ana);
    v.ItemVenda(s, 1, r.Cafe, 3, 5, 15);
    s = v.Venda(momento(2025, 3, 5, 11, 20), QStringLiteral("F"), {}, r.Ana);
    v.ItemVenda(s, 1, r.Acucar, 3, 3, 9);
    // Not hers: cancelled, before and after the period.
    c = cupom(momento(2025, 3, 4, 15, 0), r.Ana, QStringLiteral("S"));
    v.ItemCupom(c, 1, r.Cafe, 9, 10, 90);
    c = cupom(momento(2025, 2, 28, 23, 59), r.Ana);
    v.ItemCupom(c, 1, r.Cafe, 9, 10, 90);
    c = cupom(momento(2025, 3, 8, 0, 0), r.Ana);
    v.ItemCupom(c, 1, r.Cafe, 9, 10, 90);

    c = cupom(momento(2025, 3, 6, 16, 0), r.Bruno);
    v.ItemCupom(c, 1, r.Cafe, 2, 2, 4);
    c = cupom(momento(2025, 3, 6, 16, 45), r.Bruno);
    v.ItemCupom(c, 1, r.Acucar, 3, 2, 6);

    // Without a seller and with a code that is no user: one row "Sem vendedor".
    c = cupom(momento(2025, 3, 6, 8, 0), QVariant());
    v.ItemCupom(c, 1, r.Cafe, 1, 3, 3);
    c = cupom(momento(2025, 3, 7, 23, 59), 999);
    v.ItemCupom(c, 1, r.Cafe, 1, 2, 2);
    return r;
}

}  // namespace analytics::teste
