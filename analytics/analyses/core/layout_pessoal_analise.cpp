/*
 * Validates a personal layout, converts it to and from JSON text, and loads, saves or clears it in
 * the user's preference for a view. Writing validates before any text is made, and reading checks
 * types and ranges member by member and then runs the same validation on the whole, so both
 * directions keep the same rules. Refusals are EArgumentoAnalise; loading turns those about the
 * stored text into a note and falls back to an empty layout, while saving lets them through.
 */
#include "analytics/analyses/core/layout_pessoal_analise.h"

#include <algorithm>
#include <cmath>

#include "analytics/analyses/core/erros_analise.h"
#include "analytics/analyses/core/json_analise.h"

namespace analytics {
namespace {

using nlohmann::json;

constexpr int kCampos = 27;
// Counted in UTF-16 units, as QString::size() does, not in bytes.
constexpr int kTextoMaximo = 65536;

[[noreturn]] void Recusar(const char* mensagem) {
    throw EArgumentoAnalise(QString::fromUtf8(mensagem));
}

[[noreturn]] void RecusarChave(const char* inicio, const char* chave) {
    throw EArgumentoAnalise(QString::fromUtf8(inicio) + QString::fromLatin1(chave) + u'.');
}

// Accepts 1 to 60 characters from 0-9, A-Z and underscore. Empty is refused, so a caller with an
// optional code must test for that first.
void ConferirCodigo(const QString& codigo) {
    bool ok = !codigo.isEmpty() && codigo.size() <= 60;
    for (const QChar c : codigo) {
        ok = ok && ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'_');
    }
    if (!ok) {
        Recusar("Código de campo inválido no layout pessoal.");
    }
}

// The reference points into the parsed tree, so the tree must outlive it. A missing member and one
// of the wrong type give the same message, ending with the key.
const json& Membro(const json& o, const char* chave, bool (json::*tipo)() const noexcept,
                   const char* mensagem) {
    const json* v = MembroJSONAnalise(o, chave, tipo);
    if (!v) {
        RecusarChave(mensagem, chave);
    }
    return *v;
}

QString Texto(const json& o, const char* chave) {
    return QString::fromStdString(
        Membro(o, chave, &json::is_string, "Texto inválido no layout pessoal: ")
            .get_ref<const std::string&>());
}

// Asking for is_number lets 1.0 past the type check; InteiroJSONAnalise then yields nothing for
// it, so it is reported as out of range and not as an invalid number. The bounds passed by the
// callers lie within qint32, so the final cast loses nothing.
qint32 Inteiro(const json& o, const char* chave, qint64 minimo, qint64 maximo) {
    const json& v = Membro(o, chave, &json::is_number, "Número inválido no layout pessoal: ");
    const auto n = InteiroJSONAnalise(v);
    if (!n || *n < minimo || *n > maximo) {
        RecusarChave("Número fora do intervalo no layout pessoal: ", chave);
    }
    return static_cast<qint32>(*n);
}

bool Logico(const json& o, const char* chave) {
    return Membro(o, chave, &json::is_boolean, "Opção inválida no layout pessoal: ").get<bool>();
}

// The size is checked before any item is read, so an oversized list is refused whatever it holds.
// An empty list is accepted, a missing one is not.
template <class F>
void Lista(const json& o, const char* chave, F ler) {
    const json& v = Membro(o, chave, &json::is_array, "Lista inválida no layout pessoal: ");
    if (v.size() > kCampos) {
        Recusar("Lista acima do limite no layout pessoal.");
    }
    for (const json& item : v) {
        if (!item.is_object()) {
            Recusar("Objeto inválido no layout pessoal.");
        }
        ler(item);
    }
}

}  // namespace

void ValidarLayoutPessoal(const TLayoutPessoalAnalise& Layout) {
    static const QStringList conjuntos = {"VENDAS", "CLIENTES", "ESTOQUE", "FINANCEIRO"};
    if (!conjuntos.contains(Layout.Conjunto)) {
        Recusar("Conjunto inválido no layout pessoal.");
    }
    if (Layout.Colunas.size() > kCampos || Layout.Eixos.size() > kCampos) {
        Recusar("O layout pessoal ultrapassa o limite de campos.");
    }
    if (static_cast<int>(Layout.Apresentacao) > 2) {
        Recusar("Apresentação inválida no layout pessoal.");
    }
    // An empty chart measure is allowed; only a filled one must be a well-formed code.
    if (!Layout.MedidaGrafico.isEmpty()) {
        ConferirCodigo(Layout.MedidaGrafico);
    }
    for (int i = 0; i < Layout.Colunas.size(); ++i) {
        const TColunaLayoutAnalise& c = Layout.Colunas.at(i);
        ConferirCodigo(c.Codigo);
        if (c.Ordem < 0 || c.Ordem > 26 || c.Largura < 40 || c.Largura > 1200) {
            Recusar("Ordem ou largura inválida no layout pessoal.");
        }
        // Priorities may repeat between columns, unlike codes and positions.
        if (c.Prioridade < 0 || c.Prioridade > 26 || static_cast<int>(c.Ordenacao) > 2) {
            Recusar("Ordenação inválida no layout pessoal.");
        }
        // Compares with the earlier columns only, which covers each pair once: at most 351 pairs
        // for 27 columns, thanks to the size check above.
        for (int j = 0; j < i; ++j) {
            if (Layout.Colunas.at(j).Codigo == c.Codigo || Layout.Colunas.at(j).Ordem == c.Ordem) {
                Recusar("Campo ou posição repetida no layout pessoal.");
            }
        }
    }
    for (int i = 0; i < Layout.Eixos.size(); ++i) {
        const TEixoLayoutAnalise& e = Layout.Eixos.at(i);
        ConferirCodigo(e.Codigo);
        if (e.Ordem < 0 || e.Ordem > 26 || e.Largura < 40 || e.Largura > 1200) {
            Recusar("Ordem ou largura inválida no layout pessoal.");
        }
        if (static_cast<int>(e.Area) > 3) {
            Recusar("Eixo inválido no layout pessoal.");
        }
        // Only the code must be unique here. Two axes may share an Ordem, as a row field and a
        // measure both at 0 do.
        for (int j = 0; j < i; ++j) {
            if (Layout.Eixos.at(j).Codigo == e.Codigo) {
                Recusar("Campo repetido nos eixos do layout pessoal.");
            }
        }
    }
}

QString EscreverLayoutPessoal(const TLayoutPessoalAnalise& Layout) {
    ValidarLayoutPessoal(Layout);
    TEscritorJSONAnalise e;
    e.InicioObjeto();
    e.Chave("formato");
    // The format number must match the one LerLayoutPessoal accepts. The key names below are
    // likewise repeated there and have to change on both sides.
    e.Inteiro(1);
    e.Chave("conjunto");
    e.Texto(Layout.Conjunto);
    e.Chave("apresentacao");
    e.Inteiro(static_cast<int>(Layout.Apresentacao));
    e.Chave("medidaGrafico");
    e.Texto(Layout.MedidaGrafico);
    e.Chave("colunas");
    e.InicioLista();
    for (const auto& c : Layout.Colunas) {
        e.InicioObjeto();
        e.Chave("codigo");
        e.Texto(c.Codigo);
        e.Chave("ordem");
        e.Inteiro(c.Ordem);
        e.Chave("largura");
        e.Inteiro(c.Largura);
        e.Chave("visivel");
        e.Logico(c.Visivel);
        e.Chave("ordenacao");
        e.Inteiro(static_cast<int>(c.Ordenacao));
        e.Chave("prioridade");
        e.Inteiro(c.Prioridade);
        e.FimObjeto();
    }
    e.FimLista();
    e.Chave("eixos");
    e.InicioLista();
    for (const auto& x : Layout.Eixos) {
        e.InicioObjeto();
        e.Chave("codigo");
        e.Texto(x.Codigo);
        e.Chave("area");
        e.Inteiro(static_cast<int>(x.Area));
        e.Chave("ordem");
        e.Inteiro(x.Ordem);
        e.Chave("largura");
        e.Inteiro(x.Largura);
        e.Chave("visivel");
        e.Logico(x.Visivel);
        e.FimObjeto();
    }
    e.FimLista();
    e.FimObjeto();
    return e.Resultado();
}

// Keys it does not know are ignored, but each key it asks for must be present, since there are no
// defaults for missing ones.
TLayoutPessoalAnalise LerLayoutPessoal(const QString& Texto) {
    // The length is checked before parsing because LerObjetoJSONAnalise leaves that to its caller.
    if (Texto.trimmed().isEmpty() || Texto.size() > kTextoMaximo) {
        Recusar("Conteúdo inválido no layout pessoal.");
    }
    // Three levels are what the format uses: the root object, a list in it and the objects in that
    // list.
    const json raiz =
        LerObjetoJSONAnalise(Texto, 3, QString::fromUtf8("Objeto inválido no layout pessoal."));
    // The range admits any positive number so that a format 2 gets the message about versions; 0
    // or a negative one is reported as out of range.
    if (Inteiro(raiz, "formato", 1, std::numeric_limits<qint32>::max()) != 1) {
        Recusar(
            "Versão do layout pessoal incompatível. Restaure o padrão ou salve um novo "
            "layout.");
    }
    TLayoutPessoalAnalise l;
    // Qualified because the parameter Texto hides the function of the same name.
    l.Conjunto = analytics::Texto(raiz, "conjunto");
    l.Apresentacao = static_cast<TApresentacaoAnalise>(Inteiro(raiz, "apresentacao", 0, 2));
    l.MedidaGrafico = analytics::Texto(raiz, "medidaGrafico");
    Lista(raiz, "colunas", [&](const json& o) {
        TColunaLayoutAnalise c;
        c.Codigo = analytics::Texto(o, "codigo");
        c.Ordem = Inteiro(o, "ordem", 0, 26);
        c.Largura = Inteiro(o, "largura", 40, 1200);
        c.Visivel = Logico(o, "visivel");
        c.Ordenacao = static_cast<TOrdenacaoLayoutAnalise>(Inteiro(o, "ordenacao", 0, 2));
        c.Prioridade = Inteiro(o, "prioridade", 0, 26);
        l.Colunas << c;
    });
    Lista(raiz, "eixos", [&](const json& o) {
        TEixoLayoutAnalise e;
        e.Codigo = analytics::Texto(o, "codigo");
        e.Area = static_cast<TAreaLayoutAnalise>(Inteiro(o, "area", 0, 3));
        e.Ordem = Inteiro(o, "ordem", 0, 26);
        e.Largura = Inteiro(o, "largura", 40, 1200);
        e.Visivel = Logico(o, "visivel");
        l.Eixos << e;
    });
    // The readers above check only types and ranges. Dataset names, code spelling and repeated
    // codes or positions are caught here.
    ValidarLayoutPessoal(l);
    return l;
}

// 300 pixels at 144 dpi give 300 * 96 / 144 = 200. A Dpi of zero or less counts as 96. The clamp
// keeps the result inside what ValidarLayoutPessoal accepts.
qint32 LarguraPara96(int Pixels, int Dpi) {
    const int dpi = Dpi > 0 ? Dpi : 96;
    const int largura = static_cast<int>(std::lround(Pixels * 96.0 / dpi));
    return std::clamp(largura, 40, 1200);
}

// Not clamped, so 1200 at 144 dpi gives 1800. A width that LarguraPara96 had to clamp does not
// come back as it was: 10 pixels at 96 dpi return as 40.
int LarguraDe96(qint32 Largura, int Dpi) {
    const int dpi = Dpi > 0 ? Dpi : 96;
    return static_cast<int>(std::lround(Largura * static_cast<double>(dpi) / 96.0));
}

TLayoutPessoalAnalise CarregarLayoutPessoal(IAcessoVisoesAnalise* Repositorio,
                                            const TVisaoAnalise& Visao, QString& Nota) {
    // Cleared first, so an empty note with an empty layout means there was nothing to apply, and a
    // filled one means a stored layout was dropped.
    Nota.clear();
    if (!Repositorio || Visao.Id <= 0 || EhPainelAnalise(Visao.Definicao)) {
        return {};
    }
    // Outside the try block, so a failure to fetch the preference reaches the caller instead of
    // becoming a note.
    const TPreferenciaAnalise p = Repositorio->Preferencia(Visao.Id);
    if (p.Layout.trimmed().isEmpty()) {
        return {};
    }
    try {
        TLayoutPessoalAnalise l = LerLayoutPessoal(p.Layout);
        if (l.Conjunto != Visao.Definicao.Conjunto) {
            Nota = QString::fromUtf8(
                "O layout pessoal pertence a outro conjunto. Foi aplicado o padrão da visão.");
            return {};
        }
        return l;
    } catch (const EArgumentoAnalise& e) {
        Nota = QString::fromUtf8("Layout pessoal não aplicado: ") + e.Mensagem();
        return {};
    }
}

QString SalvarLayoutPessoal(IAcessoVisoesAnalise& Repositorio, qint64 Visao,
                            const TLayoutPessoalAnalise& Capturado) {
    // The current preference is read first and only its layout replaced, because the whole record
    // is saved back. An invalid layout throws in the next step, before anything is stored.
    TPreferenciaAnalise p = Repositorio.Preferencia(Visao);
    p.Layout = EscreverLayoutPessoal(Capturado);
    Repositorio.SalvarPreferencia(p, Visao);
    return QString::fromUtf8("Layout pessoal salvo para seu usuário nesta visão.");
}

QString RestaurarLayoutPessoal(IAcessoVisoesAnalise& Repositorio, qint64 Visao) {
    TPreferenciaAnalise p = Repositorio.Preferencia(Visao);
    // An empty text is what CarregarLayoutPessoal takes as no stored layout, so the next load
    // returns the default without a note.
    p.Layout.clear();
    Repositorio.SalvarPreferencia(p, Visao);
    return QString::fromUtf8("Layout pessoal restaurado conforme o padrão da visão.");
}

}  // namespace analytics
