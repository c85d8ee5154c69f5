#include "dfe/nfe/danfe/core/resumo_canhoto.h"

#include "platform/report/report_painter.h"

namespace dfe::nfe {

namespace {

QString Montar(const TResumoCanhoto& r, const QString& nome) {
    return QStringLiteral("EMISSÃO: ") + r.emissao + QStringLiteral("  -  DEST. / REM.: ") + nome +
           QStringLiteral("  -  VALOR TOTAL: R$ ") + r.total;
}

}  // namespace

platform::report::Element ResumoCanhoto(platform::report::Element e, const TResumoCanhoto& r) {
    if (!r.personalizado.isEmpty()) {
        e.text = r.personalizado;
        return e;
    }
    // The room along the line, less a margin for the painter's rounding.
    const double comprimento =
        (e.rotation == 90 || e.rotation == 270 ? e.rect.height() : e.rect.width()) - 0.5;
    const auto cabe = [&](const QString& t) {
        return platform::report::MeasureTextWidth(e.style, t) <= comprimento;
    };
    QString texto = Montar(r, r.nome);
    if (!cabe(texto)) {
        // The longest start of the name that fits with the ellipsis.
        int de = 0, ate = static_cast<int>(r.nome.size()) - 1;
        while (de < ate) {
            const int meio = (de + ate + 1) / 2;
            if (cabe(Montar(r, r.nome.left(meio).trimmed() + QStringLiteral("..."))))
                de = meio;
            else
                ate = meio - 1;
        }
        texto = de > 0 ? Montar(r, r.nome.left(de).trimmed() + QStringLiteral("..."))
                       : Montar(r, QString());
    }
    // A bracket of the name would read as a field of the report's template.
    e.text = texto.replace(QLatin1Char('['), QStringLiteral("[["));
    return e;
}

}  // namespace dfe::nfe
