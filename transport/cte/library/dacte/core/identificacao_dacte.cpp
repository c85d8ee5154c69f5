#include "transport/cte/library/dacte/core/identificacao_dacte.h"

#include "transport/cte/library/dacte/core/formatos_dacte.h"

namespace transport::cte {

using platform::report::Element;
using platform::report::HAlign;

void AdicionarIdentificacao(platform::report::Band& b, const TDesenhoDACTe& g, const TCTe& c,
                            const TMedidasIdentificacao& m, const TCampoIdentificacao& campo) {
    const QString serie = QString::number(c.ide().serie);
    const QString valores[] = {QString::number(c.ide().modelo),
                               m.serieTresDigitos ? serie.rightJustified(3, '0') : serie,
                               FormatarNumeroCTe(c.ide().nCT),
                               QString(),
                               FormatarDataHoraDACTe(c.ide().dhEmi),
                               c.dest().ISUF};
    static const char* const titulos[] = {"MODELO",
                                          "SÉRIE",
                                          "NÚMERO",
                                          "FOLHA",
                                          "DATA E HORA DE EMISSÃO",
                                          "INSC. SUFRAMA DO DESTINATÁRIO"};
    static const char* const nomes[] = {"modelo", "serie", "numero", "folha", "emissao", "suframa"};
    for (size_t i = 0; i < m.x.size(); ++i) {
        const double x = m.x[i], w = m.w[i];
        const QString titulo = QString::fromUtf8(titulos[i]);
        if (i > 0)
            b.Add(g.Linha(x, m.y, x, m.y + m.altura));
        if (i != 3) {
            campo(x, w, titulo, valores[i], QString::fromLatin1(nomes[i]));
            continue;
        }
        b.Add(g.Texto(x + 2, m.y + 1, w - 4, m.rotuloFolhaAltura, titulo,
                      TDesenhoDACTe::Fonte(m.rotuloFolhaFonte))
                  .Named(QStringLiteral("rotulo.folha")));
        Element folha = Element::Text(g.U(x + 2), g.U(m.folhaTopo), g.U(w - 4), g.U(m.folhaAltura),
                                      QStringLiteral("[Page#]/") + m.paginas,
                                      TDesenhoDACTe::Fonte(m.folhaFonte, true, HAlign::Center));
        if (!m.formatoFolha.isEmpty())
            folha.Format(m.formatoFolha);
        b.Add(folha.Named(QStringLiteral("folha")));
    }
}

}  // namespace transport::cte
