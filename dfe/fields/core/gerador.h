#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "dfe/codes/core/conversao.h"

// The older text generator of the fiscal families (the CIOT writers build their requests with
// it): elements are appended to a string, with the size, occurrence and format rules of the XML
// writer base and its warning list, and optionally indented. Every value written is escaped;
// only wTexto appends markup unchanged.
namespace dfe {

class TGeradorOpcoes {
public:
    bool SomenteValidar = false;  // collect warnings, write nothing
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;  // blanks per level
    bool SuprimirDecimais = false;
    bool TagVaziaNoFormatoResumido = true;  // an empty mandatory element as "<tag/>"
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QChar DecimalChar = QLatin1Char('.');
    QString QuebraLinha;  // what a line break inside a text becomes (empty: it disappears)

    int NivelIdentacao() const { return nivelIdentacao_; }
    void SetNivelIdentacao(int nivel) { nivelIdentacao_ = nivel < 0 ? 0 : nivel; }

private:
    int nivelIdentacao_ = 0;
};

enum class TpcnFormatoGravacao { fgXML, fgTXT };

class TGerador {
public:
    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    QStringList LayoutArquivoTXT;
    QStringList ListaDeAlertas;
    QString IDNivel;
    TGeradorOpcoes Opcoes;
    QString Prefixo;  // put in front of every element name

    // The start tags of the open groups, concatenated.
    QString TagNivel() const { return tagNivel_; }

    // A group start tag, or an end tag when tag begins with "/". The tag text is the program's
    // own (it may carry attributes written by the caller).
    void wGrupo(const QString& tag, const QString& id = QString(), bool identar = true);
    // One element, named Prefixo + tag (its alerts name it so too). ocorrencias: 0 optional,
    // 1 mandatory, negative writes nothing. atributo: name=value pairs (see AtributoEscapado),
    // written escaped inside the start tag; a text that is not attributes is a warning.
    void wCampo(TFxTipoCampo tipo, const QString& id, const QString& tag, int min, int max,
                int ocorrencias, const QVariant& valor, const QString& descricao = QString(),
                bool parseTextoXML = true, const QString& atributo = QString());
    void wCampoCNPJCPF(const QString& id1, const QString& id2, const QString& cnpjcpf,
                       bool obrigatorio = true, bool preencheZeros = true);
    void wCampoCNPJ(const QString& id, const QString& cnpj, int cPais = 1058,
                    bool obrigatorio = true);
    void wCampoCPF(const QString& id, const QString& cpf, int cPais = 1058,
                   bool obrigatorio = true);
    void wAlerta(const QString& id, const QString& tag, const QString& descricao,
                 const QString& alerta);
    // Appends markup the program built itself, unchanged (never user-typed text).
    void wTexto(const QString& texto);
    // Writes ArquivoFormatoXML (fgXML) or ArquivoFormatoTXT (fgTXT) as a UTF-8 text file;
    // false when the file cannot be written.
    bool SalvarArquivo(const QString& caminhoArquivo,
                       TpcnFormatoGravacao formato = TpcnFormatoGravacao::fgXML) const;

    // Steps of the TXT layout; they act only when LayoutArquivoTXT has lines, and no layout
    // is defined in this system, so they do nothing.
    void gtNivel(int nivel);
    void gtCampo(const QString& tag, const QString& conteudo);
    void gtAjustarRegistros(const QString& id);

private:
    QString Identacao() const;
    void Escrever(const QString& nome, const QString& atributo, const QString& conteudo,
                  bool vazio);

    QString tagNivel_;
};

// Attributes given as name=value pairs separated by blanks (each value quoted with " or ', or
// a bare word) as ' name="value"' each, every value escaped. Empty for an empty text and for a
// text that does not read as attributes (a name that is not an XML name, a missing "=", an
// unclosed quote, a name given twice).
QString AtributoEscapado(const QString& atributo);

}  // namespace dfe
