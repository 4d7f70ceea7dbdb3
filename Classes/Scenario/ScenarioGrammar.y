// The scenario script grammar. lemon turns it into the parser at build time; a conflict fails the build.
// Every value on the parse stack is a Node the stack owns: a rule hands its right-hand nodes on or frees
// them, and the destructors free what is left when an error or an overflow unwinds the stack.

%token OPEN CLOSE EQUALS WORD STRING PAGE SELECT JOIN EXIT.

%include {
#include <cassert>
#include <cstdlib>
#include <cstring>
#include "ScenarioParse.h"
}

%extra_argument { ParseResult* result }
%token_type { Node* }
%token_destructor { (void)result; delete $$; }
%stack_size 100

%syntax_error { (void)yymajor; (void)yyminor; result->error = true; }
%parse_failure { result->error = true; }
%stack_overflow { result->error = true; result->overflow = true; }

%type statements { Node* }
%destructor statements { delete $$; }
%type statement { Node* }
%destructor statement { delete $$; }
%type commands { Node* }
%destructor commands { delete $$; }
%type command { Node* }
%destructor command { delete $$; }
%type parameters { Node* }
%destructor parameters { delete $$; }
%type parameter { Node* }
%destructor parameter { delete $$; }
%type name { Node* }
%destructor name { delete $$; }

%start_symbol script

script ::= statements(A). { result->root = A; }

statements(L) ::= statement(S). { L = new Node(Node::kList); L->add_array(S); }
statements(L) ::= statements(R) statement(S). { L = R; L->add_array(S); }

statement(S) ::= commands(C) STRING(T) PAGE(P). { S = C; S->type = Node::kStatement; S->add_array(T); delete P; }
statement(S) ::= OPEN(O) SELECT(K) parameter(A) parameter(B) CLOSE(E). {
    S = new Node(Node::kStatement);
    S->add_array(A);
    S->add_array(B);
    S->add_array(new Node(std::string("SELECT")));
    delete O; delete K; delete E;
}
statement(S) ::= EXIT(X). { S = new Node(Node::kStatement); S->add_array(new Node(std::string("EXIT"))); delete X; }
statement(S) ::= JOIN(X). { S = new Node(Node::kStatement); S->add_array(new Node(std::string("JOIN"))); delete X; }

commands(L) ::= command(C). { L = new Node(Node::kList); L->add_array(C); }
commands(L) ::= commands(R) command(C). { L = R; L->add_array(C); }

command(C) ::= OPEN(O) name(N) parameters(P) CLOSE(E). { C = P; C->type = Node::kCommand; C->add_dict("OPCODE", N); delete O; delete E; }
command(C) ::= OPEN(O) name(N) CLOSE(E). { C = new Node(Node::kCommand); C->add_dict("OPCODE", N); delete O; delete E; }

parameters(D) ::= parameter(P). {
    D = P;
    Node* v = D->value;
    D->value = nullptr;
    D->type = Node::kDictionary;
    D->add_dict(D->key, v);
    D->key.clear();
}
parameters(D) ::= parameters(R) parameter(P). {
    D = R;
    D->add_dict(P->key, P->value);
    P->value = nullptr;
    delete P;
}

parameter(P) ::= name(K) EQUALS(E) name(V). { P = K; P->type = Node::kPair; P->key = P->text; P->text.clear(); P->value = V; delete E; }
parameter(P) ::= name(K) EQUALS(E) STRING(V). { P = K; P->type = Node::kPair; P->key = P->text; P->text.clear(); P->value = V; delete E; }

name(N) ::= WORD(W). { N = W; }
