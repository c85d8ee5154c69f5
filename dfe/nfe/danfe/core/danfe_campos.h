#pragma once

// The fields the portrait and landscape DANFE share by block: each block's printed values by
// field, which each layout places from its own table of titles and positions.

#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/report_definition.h"

namespace dfe::nfe {

using TValoresCamposDANFE = QHash<QString, QString>;

// The recipient: "xNome", "CNPJCPF" (the foreign id when there is one), "dEmi", "endereco",
// "xBairro", "CEP", "dSaiEnt", "xMun", "fone", "UF", "IE" and "hSaida" (the exit time when it
// is not midnight).
TValoresCamposDANFE ValoresDestinatarioDANFE(const TNFe& n);
// A pickup or delivery place: "xNome", "CNPJCPF", "IE", "fone", "endereco" (its parts joined by
// " - "), "xBairro", "CEP", "xMun" and "UF".
TValoresCamposDANFE ValoresLocalDANFE(const TRetirada& Local);
TValoresCamposDANFE ValoresLocalDANFE(const TEntrega& Local);

// The carrier's rows: the first (name, freight, ANTT code, plate, UF and CNPJ/CPF) and the
// second (address, town, UF and state registration), titles and values in that order. The
// CNPJ/CPF is left to the layout.
extern const QStringList kTitulosTransportador1DANFE;
extern const QStringList kTitulosTransportador2DANFE;
QStringList ValoresTransportador1DANFE(const TNFe& n, const QString& CNPJCPF);
QStringList ValoresTransportador2DANFE(const TNFe& n);
// The volumes' columns (quantity, kind, brand, numbering, gross and net weight): titles,
// alignments and a volume's values in that order.
extern const QStringList kTitulosVolumesDANFE;
extern const std::vector<platform::report::HAlign> kAlinhamentosVolumesDANFE;
QStringList ValoresVolumeDANFE(const TVolCollectionItem& Volume);

// The issuer's contact lines below its address: "TEL: " and the phone when there is one, the
// site and the e-mail when set.
QStringList ContatosEmitenteDANFE(const TFxNFeDANFeRL& d, const TNFe& n);
// The issuer's address (street, number unless "0", complement, district, `rotuloCEP` and the
// postal code, town and state) and its contact lines, joined by CR LF.
QString EnderecoEmitenteDANFE(const TFxNFeDANFeRL& d, const TNFe& n, const QString& rotuloCEP);

// The tax totals: whether the approximate taxes print (a total above zero and the normal
// setting), the first row's values (ICMS base and value, substitution base and value, and the
// approximate taxes when they print) and the second row's (freight, insurance, discount, other
// expenses and IPI).
bool ExibeTributosAproximadosDANFE(const TFxNFeDANFeRL& d, const TNFe& n);
QStringList ValoresImpostoDANFE(const TNFe& n, bool Aproximados);
QStringList ValoresImposto2DANFE(const TNFe& n);
// The ISSQN block: whether it prints (asked for, or service totals above zero with a municipal
// registration), its titles and values (municipal registration, services, base, ISSQN).
bool ExibeISSQNDANFE(const TFxNFeDANFeRL& d, const TNFe& n);
extern const QStringList kTitulosISSQNDANFE;
QStringList ValoresISSQNDANFE(const TNFe& n);
// "DATA / HORA DA IMPRESSÃO: " with the moment of printing and the user, below the additional
// data.
QString TextoImpressaoDANFE(const TFxNFeDANFeRL& d);

// A field of a block's table: its value's name, title, position and alignment.
struct TPosicaoCampoDANFE {
    const char* Campo;
    QString Titulo;
    double X, Topo, Largura;
    platform::report::HAlign Alinhamento = platform::report::HAlign::Left;
};

// The recipient's fields in print order: their values' names, titles and alignments; the
// layouts give the positions.
struct TCampoDANFE {
    const char* Campo;
    QString Titulo;
    platform::report::HAlign Alinhamento = platform::report::HAlign::Left;
};
extern const std::vector<TCampoDANFE> kCamposDestinatarioDANFE;
// A row of a block's fields: its top and the fields' stops, left to right.
struct TLinhaCamposDANFE {
    double Topo;
    std::vector<double> Paradas;
};

// Places the fields through the layout's drawing (its Campo), in the table's order; Altura is
// the rows' height.
template <class TDesenho>
void PosicionarCamposDANFE(const TDesenho& g, platform::report::Band& b, double Altura,
                           const TValoresCamposDANFE& Valores,
                           std::initializer_list<TPosicaoCampoDANFE> Campos) {
    for (const TPosicaoCampoDANFE& c : Campos)
        g.Campo(b, c.X, c.Topo, c.Largura, Altura, c.Titulo, Valores.value(QLatin1String(c.Campo)),
                c.Alinhamento);
}
// The same for the fields of a shared table, row after row, each between two stops.
template <class TDesenho>
void PosicionarCamposDANFE(const TDesenho& g, platform::report::Band& b, double Altura,
                           const TValoresCamposDANFE& Valores,
                           const std::vector<TCampoDANFE>& Campos,
                           std::initializer_list<TLinhaCamposDANFE> Linhas) {
    size_t i = 0;
    for (const TLinhaCamposDANFE& l : Linhas) {
        for (size_t k = 0; k + 1 < l.Paradas.size(); ++k, ++i) {
            const TCampoDANFE& c = Campos[i];
            g.Campo(b, l.Paradas[k], l.Topo, l.Paradas[k + 1] - l.Paradas[k], Altura, c.Titulo,
                    Valores.value(QLatin1String(c.Campo)), c.Alinhamento);
        }
    }
}

}  // namespace dfe::nfe
